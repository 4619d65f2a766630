#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/core/AsyncOperation.h"

namespace engine {

// What a suspended routine waits for. The scheduler checks it once a frame (after Update),
// at the end of the frame, or after a fixed step.
struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Condition, Operation };
    static constexpr int kKinds = 7;
    Kind kind = Kind::NextFrame;
    double until = 0;                         // for the two kinds of seconds
    std::function<bool()> condition;          // resume when it returns true
    std::shared_ptr<AsyncOperation> operation;
    int notBeforeFrame = 0;                   // never resume in the pass that set the wait
};

// The shared state of one started routine: what its innermost coroutine waits for and where
// to resume it.
struct RoutineState {
    RoutineWait wait;
    std::coroutine_handle<> resume;
    bool finished = false;
    bool killed = false;  // stopped: never resumed again, whatever it waits for
};

// A timed sequence: a C++20 coroutine owned by a component. `co_await` one of the waits below,
// an AsyncOperation, or another Routine (which runs in place and returns when it finishes).
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto& p = h.promise();
                if (p.continuation) return p.continuation;
                if (p.state) p.state->finished = true;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    Handle handle() const { return handle_; }
    bool Valid() const { return static_cast<bool>(handle_); }

    struct ChildAwaiter;
    friend ChildAwaiter operator co_await(Routine&& r) noexcept;

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Awaiting a child routine: it starts at once and the parent resumes when it finishes.
struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.Valid(); }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
        auto& cp = child.handle().promise();
        cp.state = parent.promise().state;
        cp.continuation = parent;
        return child.handle();
    }
    void await_resume() {
        if (child.handle() && child.handle().promise().error) std::rethrow_exception(child.handle().promise().error);
    }
};
inline Routine::ChildAwaiter operator co_await(Routine&& r) noexcept { return Routine::ChildAwaiter{std::move(r)}; }

namespace detail {
int CurrentFrame();
double CurrentScaledTime();
double CurrentRealTime();

inline RoutineWait MakeWait(RoutineWait::Kind kind, double until = 0) {
    RoutineWait w;
    w.kind = kind;
    w.until = until;
    return w;
}

// Records a wait in the routine's state and suspends.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
        auto* s = h.promise().state;
        wait.notBeforeFrame = CurrentFrame() + 1;
        s->wait = std::move(wait);
        s->resume = h;
    }
    void await_resume() const noexcept {}
};

// Gives the routine its own state, without suspending it.
struct StateAwaiter {
    const RoutineState* state = nullptr;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
        state = h.promise().state;
        return false;
    }
    const RoutineState* await_resume() const noexcept { return state; }
};
}  // namespace detail

// `co_await OwnState()` gives the running routine its state, so that it can tell whether a call it
// made stopped it (cancelled its owner's invokes, say) before it goes on in the same frame.
inline detail::StateAwaiter OwnState() { return {}; }

// Waits, to be awaited inside a Routine.
inline detail::WaitAwaiter NextFrame() { return {detail::MakeWait(RoutineWait::Kind::NextFrame)}; }
inline detail::WaitAwaiter EndOfFrame() { return {detail::MakeWait(RoutineWait::Kind::EndOfFrame)}; }
inline detail::WaitAwaiter FixedStep() { return {detail::MakeWait(RoutineWait::Kind::FixedStep)}; }
// Scaled game seconds: stands still while the time scale is 0.
inline detail::WaitAwaiter Seconds(double s) {
    return {detail::MakeWait(RoutineWait::Kind::ScaledSeconds, detail::CurrentScaledTime() + s)};
}
// Until the scaled game time reaches `time` (Time::time()).
inline detail::WaitAwaiter ScaledTimeReaches(double time) {
    return {detail::MakeWait(RoutineWait::Kind::ScaledSeconds, time)};
}
// Real seconds: runs on whatever the time scale.
inline detail::WaitAwaiter RealSeconds(double s) {
    return {detail::MakeWait(RoutineWait::Kind::RealSeconds, detail::CurrentRealTime() + s)};
}
// g++ 12 destroys a lambda temporary of a co_await expression twice, so a condition that
// captures anything with a destructor (a shared_ptr, a string) must be named first:
//     auto loaded = [op] { return op->IsDone(); };
//     co_await engine::Until(loaded);
// Conditions that capture only `this`, references, pointers, numbers or handles may be inline.
template <class F>
detail::WaitAwaiter Until(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
                  "name a capturing condition before awaiting it (see engine::Until)");
    RoutineWait w = detail::MakeWait(RoutineWait::Kind::Condition);
    w.condition = std::function<bool()>(std::forward<F>(condition));
    return {std::move(w)};
}
template <class F>
detail::WaitAwaiter While(F&& condition) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_reference_t<F>>,
                  "name a capturing condition before awaiting it (see engine::Until)");
    RoutineWait w = detail::MakeWait(RoutineWait::Kind::Condition);
    w.condition = [c = std::function<bool()>(std::forward<F>(condition))] { return !c(); };
    return {std::move(w)};
}
inline detail::WaitAwaiter Wait(std::shared_ptr<AsyncOperation> operation) {
    RoutineWait w = detail::MakeWait(RoutineWait::Kind::Operation);
    w.operation = std::move(operation);
    return {std::move(w)};
}

}  // namespace engine
