/*
 * Keeps the list under each key sorted by creation order with binary search, making it for a key's
 * first object and dropping it with the last. Remove must get the key the object was added under.
 */
#include "platform/core/ObjectDirectory.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

bool ObjectDirectory::CreatedBefore(const GameObject* a, const GameObject* b) {
    return a->order_ < b->order_;
}

void ObjectDirectory::Add(const std::string& key, GameObject& o) {
    auto& list = lists_[key];
    // Usually the newest object, at the end; a renamed or retagged one takes its place by age.
    list.insert(std::upper_bound(list.begin(), list.end(), &o, CreatedBefore), &o);
}

void ObjectDirectory::Remove(const std::string& key, const GameObject& o) {
    auto found = lists_.find(key);
    if (found == lists_.end()) return;
    auto& list = found->second;
    auto it = std::lower_bound(list.begin(), list.end(), &o, CreatedBefore);
    if (it != list.end() && *it == &o) list.erase(it);
    // This also ends any reference that Find returned for the key.
    if (list.empty()) lists_.erase(found);
}

const std::vector<GameObject*>& ObjectDirectory::Find(std::string_view key) const {
    // One shared empty list gives a missing key something to refer to without adding an entry.
    static const std::vector<GameObject*> none;
    auto found = lists_.find(key);
    return found == lists_.end() ? none : found->second;
}

}  // namespace engine
