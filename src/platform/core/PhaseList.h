#pragma once
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

class Component;

// The live, started components of one phase, in the order they were attached: the order the
// phase calls them in. A component that goes leaves a hole, which it takes again if it comes
// back, so a running pass keeps its place and calls each component at most once; the holes
// are compacted after the pass.
class PhaseList {
public:
    // `order` is the component's attach order; a returning component takes its old place.
    void Insert(Component& c, std::uint64_t order);
    void Remove(const Component& c, std::uint64_t order);

    // Calls `call` on each component in the list, including those that join ahead of the pass
    // while it runs; those that leave are skipped from then on.
    template <class Fn>
    void Run(Fn&& call) {
        for (cursor_ = 0; cursor_ < components_.size(); ++cursor_)
            if (Component* c = components_[cursor_]) call(*c);
        cursor_ = kIdle;
        if (holes_) Compact();
    }

private:
    static constexpr std::size_t kIdle = std::numeric_limits<std::size_t>::max();
    void Compact();

    std::vector<Component*> components_;  // null: a hole
    std::vector<std::uint64_t> orders_;   // ascending, holes included
    std::size_t cursor_ = kIdle;          // the entry a running pass is calling (kept here, not in a
                                          // register: measured faster, and an insert moves it)
    bool holes_ = false;
};

}  // namespace engine
