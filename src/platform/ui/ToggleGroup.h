#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {

class Toggle;

// Toggles that act as one choice: switching one on turns the others off.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    // Called by the toggles as they join, leave and switch on.
    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle);

    std::vector<Toggle*> toggles() const;

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
