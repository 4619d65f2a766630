#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Shows its screen-covering view while the input block is up.
class BlockView : public engine::Component {
public:
    engine::Ref<engine::GameObject> view;

    void OnEnable() override;
    void OnDisable() override;
    void ActivateBlock(bool status);
};
