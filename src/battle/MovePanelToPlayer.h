#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CanvasHP_Shild;

// A screen panel (with a RectTransform) that hovers where the ship's canvas shows on the screen.
class MovePanelToPlayer : public engine::Component {
public:
    engine::Ref<CanvasHP_Shild> playerTransfom;  // the canvas followed

    void Start() override;
    void FixedUpdate() override;
};
