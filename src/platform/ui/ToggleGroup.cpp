/*
 * Holds the member toggles by Ref and switches the others off when Toggle::SetIsOn or
 * Toggle::SetGroup reports one that is on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Widgets.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), &toggle) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // Loops over a copy, so listeners may change the membership meanwhile. Switching off does not
    // notify the group, so this does not recurse.
    for (Toggle* other : toggles())
        if (other != &toggle) other->SetIsOn(false);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> live;
    for (const Ref<Toggle>& t : toggles_)
        if (Toggle* toggle = t.Get()) live.push_back(toggle);
    return live;
}

}  // namespace engine
