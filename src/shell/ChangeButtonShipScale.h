#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "shell/ShipCoreController.h"

// Beside a ship button: the shown ship's button is the largest and opaque, the others shrink
// with their distance from it in the strip and are half transparent.
class ChangeButtonShipScale : public engine::Component {
public:
    struct Statics {
        engine::Event<int> OnSelectedShipButton;  // the sibling index of the shown ship's button
    };
    static Statics& S();

    float scaleMax = 1.5f;
    float scalePerIndex = 0.2f;

    void Start() override;
    void OnDestroy() override;

private:
    void OnShowShip(ShipCoreController* ship);
    void OnSelectedShipButton(int index);

    engine::Ref<ShipCoreController> shipCore_;  // the ship of the ButtonShipSelect beside it
};
