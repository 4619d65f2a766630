/*
 * Scales and fades ship buttons in two steps. When a ship is shown, the button holding that ship
 * raises its sibling index on the event shared by the buttons, and each subscribed button then
 * sizes itself by its distance from that index.
 */
#include "shell/ChangeButtonShipScale.h"

#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/ui/Widgets.h"
#include "shell/ButtonShipSelect.h"
#include "shell/PanelShipIndicators.h"

namespace {
constexpr float kOtherShipAlpha = 0.5f;
}  // namespace

ChangeButtonShipScale::Statics& ChangeButtonShipScale::S() { return engine::PerRun<Statics>(); }

void ChangeButtonShipScale::Start() {
    if (const auto* select = GetComponent<ButtonShipSelect>()) shipCore_ = select->shipCore;
    PanelShipIndicators::S().OnShowShip.Subscribe(this, &ChangeButtonShipScale::OnShowShip);
    S().OnSelectedShipButton.Subscribe(this, &ChangeButtonShipScale::OnSelectedShipButton);
}

void ChangeButtonShipScale::OnDestroy() {
    PanelShipIndicators::S().OnShowShip.UnsubscribeOwner(this);
    S().OnSelectedShipButton.UnsubscribeOwner(this);
}

void ChangeButtonShipScale::OnShowShip(ShipCoreController* ship) {
    auto* image = GetComponent<engine::Image>();
    if (shipCore_ == ship) {
        transform().SetLocalScale({scaleMax, scaleMax, scaleMax});
        if (image) image->color = engine::Color::White();
        // This also reaches the raising button, whose distance of 0 gives scaleMax again.
        S().OnSelectedShipButton.Raise(transform().GetSiblingIndex());
    } else if (image) {
        image->color = {1, 1, 1, kOtherShipAlpha};
    }
}

void ChangeButtonShipScale::OnSelectedShipButton(int index) {
    // With the defaults, a button three places away gets 1.5 - 0.2 * 3 = 0.9.
    const float scale =
        scaleMax - scalePerIndex * static_cast<float>(std::abs(transform().GetSiblingIndex() - index));
    transform().SetLocalScale({scale, scale, scale});
}
