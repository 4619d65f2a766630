#include "platform/core/PhaseList.h"

#include <algorithm>

namespace engine {

void PhaseList::Insert(Component& c, std::uint64_t order) {
    const auto at = std::upper_bound(orders_.begin(), orders_.end(), order) - orders_.begin();
    if (at > 0 && orders_[at - 1] == order) {
        components_[at - 1] = &c;  // back into the hole it left: a pass that passed it does not call it again
        return;
    }
    components_.insert(components_.begin() + at, &c);
    orders_.insert(orders_.begin() + at, order);
    // Behind a running pass: the entry it is calling moved one on.
    if (cursor_ != kIdle && static_cast<std::size_t>(at) <= cursor_) ++cursor_;
}

void PhaseList::Remove(const Component& c, std::uint64_t order) {
    const auto i =
        static_cast<std::size_t>(std::lower_bound(orders_.begin(), orders_.end(), order) - orders_.begin());
    if (i == orders_.size() || components_[i] != &c) return;
    components_[i] = nullptr;
    holes_ = true;
}

void PhaseList::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < components_.size(); ++i)
        if (components_[i]) {
            components_[kept] = components_[i];
            orders_[kept] = orders_[i];
            ++kept;
        }
    components_.resize(kept);
    orders_.resize(kept);
    holes_ = false;
}

}  // namespace engine
