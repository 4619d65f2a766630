#include "platform/core/ComponentsByType.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

bool ComponentsByType::ScansBefore(const Component& a, const Component& b) {
    if (a.owner_ != b.owner_) return a.owner_->order_ < b.owner_->order_;
    return a.order_ < b.order_;
}

void ComponentsByType::Add(Component& c) {
    if (c.typeId_ >= lists_.size()) lists_.resize(c.typeId_ + 1);
    auto& list = lists_[c.typeId_];
    if (list.empty() && std::find(used_.begin(), used_.end(), c.typeId_) == used_.end()) used_.push_back(c.typeId_);
    // Usually the newest object's component, at the end; one added to an older object goes
    // before the components of newer ones.
    list.insert(std::upper_bound(list.begin(), list.end(), &c,
                                 [](const Component* a, const Component* b) { return ScansBefore(*a, *b); }),
                &c);
}

void ComponentsByType::Remove(const Component& c) {
    auto& list = lists_[c.typeId_];
    auto it = std::lower_bound(list.begin(), list.end(), &c,
                               [](const Component* a, const Component* b) { return ScansBefore(*a, *b); });
    if (it != list.end() && *it == &c) list.erase(it);
}

ComponentsByType::Query& ComponentsByType::QueryOf(std::uint32_t type) {
    if (type >= queries_.size()) queries_.resize(type + 1);
    return queries_[type];
}

const Component* ComponentsByType::LiveMember(std::uint32_t type) const {
    for (const Component* c : lists_[type])
        if (!c->destroyed_) return c;
    return nullptr;
}

}  // namespace engine
