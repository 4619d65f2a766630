#pragma once
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

// State that the game keeps in statics lives here instead, one instance per engine run, so that
// every run (every test) starts fresh. Items are created on first use and destroyed in reverse
// order of creation when the run ends.
class RunState {
public:
    RunState() = default;
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;
    ~RunState();

    template <class T>
    T& Get() {
        auto it = index_.find(typeid(T));
        if (it != index_.end()) return *static_cast<T*>(items_[it->second].get());
        auto item = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* raw = static_cast<T*>(item.get());
        index_.emplace(typeid(T), items_.size());
        items_.push_back(std::move(item));
        return *raw;
    }

    // The state of the current run; a default one exists before any engine is made.
    static RunState& Current();
    // The id of the current run, without a call: 0 until the first state is made.
    static std::uint64_t CurrentId() { return currentId_; }
    // Tells runs apart, so that per-type caches know when they are stale.
    std::uint64_t id() const { return id_; }
    // Starts a new run: the previous state is dropped.
    static void Reset();

private:
    static inline std::uint64_t currentId_ = 0;
    std::uint64_t id_ = NextId();
    static std::uint64_t NextId();
    std::unordered_map<std::type_index, std::size_t> index_;
    std::vector<std::shared_ptr<void>> items_;
};

namespace detail {
template <class T>
struct PerRunCache {
    std::uint64_t run = 0;
    T* item = nullptr;
};
template <class T>
inline PerRunCache<T> perRunCache;

// Out of line, so that the check in PerRun stays small enough to inline everywhere.
template <class T>
[[gnu::noinline]] T& TakePerRun() {
    RunState& current = RunState::Current();
    perRunCache<T> = {current.id(), &current.Get<T>()};
    return *perRunCache<T>.item;
}
}  // namespace detail

// Hot paths call this every frame: the item is cached per type until the run changes.
template <class T>
T& PerRun() {
    const detail::PerRunCache<T>& cache = detail::perRunCache<T>;
    if (cache.item && cache.run == RunState::CurrentId()) return *cache.item;
    return detail::TakePerRun<T>();
}

}  // namespace engine
