#include "platform/core/PhaseList.h"

#include <algorithm>

namespace engine {

std::size_t PhaseList::PositionAfter(std::uint64_t order) const {
    return static_cast<std::size_t>(std::upper_bound(orders_.begin(), orders_.end(), order) - orders_.begin());
}

void PhaseList::Insert(Component& c) {
    const std::uint64_t order = c.order_;
    const std::size_t at = PositionAfter(order);
    components_.insert(components_.begin() + static_cast<std::ptrdiff_t>(at), &c);
    orders_.insert(orders_.begin() + static_cast<std::ptrdiff_t>(at), order);
    ++inserts_;
}

void PhaseList::Remove(const Component& c) {
    const std::uint64_t order = c.order_;
    auto i = static_cast<std::size_t>(std::lower_bound(orders_.begin(), orders_.end(), order) - orders_.begin());
    for (; i < orders_.size() && orders_[i] == order; ++i)
        if (components_[i] == &c) {
            components_[i] = nullptr;
            holes_ = true;
            return;
        }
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
