/*
 * Keeps each class's list sorted while components come and go, by binary search on the owner's
 * creation order, then the attach order. Add also records a class's first use in used_, from which
 * the type queries learn of new classes.
 */
#include "platform/core/ComponentsByType.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

ComponentsByType::Entry ComponentsByType::EntryOf(Component& c, std::uint64_t order) {
    return {&c, c.owner_->order_, order};
}

void ComponentsByType::Add(Component& c, std::uint64_t order) {
    if (c.typeId_ >= lists_.size()) lists_.resize(c.typeId_ + 1);
    auto& list = lists_[c.typeId_];
    // A list emptied by Remove belongs to a class already in used_; a second entry there would
    // make ForEach visit its components twice.
    if (list.empty() && std::find(used_.begin(), used_.end(), c.typeId_) == used_.end())
        used_.push_back(c.typeId_);
    // Usually the newest object's component, at the end; one added to an older object goes
    // before the components of newer ones.
    const Entry entry = EntryOf(c, order);
    list.insert(std::upper_bound(list.begin(), list.end(), entry, ScansBefore), entry);
}

void ComponentsByType::Remove(Component& c, std::uint64_t order) {
    auto& list = lists_[c.typeId_];
    auto it = std::lower_bound(list.begin(), list.end(), EntryOf(c, order), ScansBefore);
    // Nothing is erased unless `order` is the one given to Add.
    if (it != list.end() && it->component == &c) list.erase(it);
}

ComponentsByType::Query& ComponentsByType::QueryOf(std::uint32_t type) {
    if (type >= queries_.size()) queries_.resize(type + 1);
    return queries_[type];
}

const Component* ComponentsByType::LiveMember(std::uint32_t type) const {
    for (const Entry& e : lists_[type])
        if (!e.component->destroyed_) return e.component;
    return nullptr;
}

}  // namespace engine
