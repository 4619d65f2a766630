#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// Swaps the sail and anchor buttons at each sail order: the anchor button shows while the sails
// are set, the sail button while they are furled.
class MoveButtonsController : public engine::Component {
public:
    engine::Ref<engine::GameObject> buttonSail;
    engine::Ref<engine::GameObject> buttonAnchor;
    bool isSailButton = true;

    // Shows the anchor button (the sails start set) and follows the sail order from then on.
    void Start() override;
    void OnDisable() override;

    void ButtonMoveChange();
};
