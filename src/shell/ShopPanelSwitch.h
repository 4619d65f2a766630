#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Shows the port shop's panel exactly while the battle menu is in its Shop state, however the
// shop was left (its back button, the back key, a pause).
class ShopPanelSwitch : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;

    void Update() override;
};
