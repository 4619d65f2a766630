#include "platform/core/Component.h"

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

static_assert(sizeof(Component) <= 24, "a phase pass reads 24 bytes of engine state per component");

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) { World::Get().SetEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return enabled_ && live_; }

RoutineId Component::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine), false);
}

void Component::StopCoroutine(RoutineId id) { World::Get().StopRoutine(id); }

void Component::StopAllCoroutines() { World::Get().StopRoutines(*this, World::Routines::Coroutines); }

namespace {
// Calls at delay, then (repeating) at delay + rate, delay + 2 rate, ... in scaled time, each in the
// first frame at or after its time. The times are counted from the start, so a late frame does not
// push the later calls back, and a rate shorter than the frame makes several calls in one frame. A
// rate of 0 repeats once a frame.
Routine DelayedCall(std::function<void()> call, float delay, float rate, bool repeat) {
    const RoutineState* self = co_await OwnState();
    const double first = TimeState::Get().time + delay;
    co_await ScaledTimeReaches(first);
    call();
    if (!repeat) co_return;
    if (rate <= 0) {
        while (true) {
            co_await NextFrame();
            call();
        }
    }
    for (std::int64_t repeats = 1;; ++repeats) {
        const double due = first + static_cast<double>(repeats) * rate;
        if (TimeState::Get().time < due) co_await ScaledTimeReaches(due);
        if (self->killed) co_return;  // a call due earlier in this frame cancelled the invokes
        call();
    }
}
}  // namespace

void Component::Invoke(std::function<void()> call, float delay) {
    World::Get().StartRoutine(*this, DelayedCall(std::move(call), delay, 0, false), true);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float rate) {
    World::Get().StartRoutine(*this, DelayedCall(std::move(call), delay, rate, true), true);
}

void Component::CancelInvoke() { World::Get().StopRoutines(*this, World::Routines::Invokes); }

bool Component::IsInvoking() const { return World::Get().HasInvokes(*this); }

}  // namespace engine
