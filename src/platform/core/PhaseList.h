#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// The live, started components of one phase, in the order they were attached: the order the
// phase calls them in. A component leaves a hole when it goes, so a running pass keeps its
// place; the holes are compacted after the pass.
class PhaseList {
public:
    // By attach order: a returning component takes its old place.
    void Insert(Component& c);
    void Remove(const Component& c);

    // Calls `call` on each component in the list, including those that join ahead of the pass
    // while it runs; those that leave are skipped from then on.
    template <class Fn>
    void Run(Fn&& call) {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i];
            if (!c) continue;
            const std::uint64_t order = c->order_;  // read now: the call may free it
            const std::uint64_t inserts = inserts_;
            call(*c);
            if (inserts_ != inserts) i = PositionAfter(order) - 1;  // an insert moved the entries
        }
        if (holes_) Compact();
    }

private:
    std::size_t PositionAfter(std::uint64_t order) const;
    void Compact();

    std::vector<Component*> components_;  // null: a hole
    std::vector<std::uint64_t> orders_;   // ascending, holes included
    std::uint64_t inserts_ = 0;
    bool holes_ = false;
};

}  // namespace engine
