#include "shell/PlayWithBoughtShip.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "shell/ButtonBuyShip.h"
#include "shell/PanelShipIndicators.h"

void PlayWithBoughtShip::Awake() {
    PanelShipIndicators::S().OnShowShip.Subscribe(this, &PlayWithBoughtShip::OnShowShip);
    ButtonBuyShip::S().OnBuyShip.Subscribe([this](ShipCoreController*) { Refresh(); }, this);
    Refresh();
}

void PlayWithBoughtShip::OnDestroy() {
    PanelShipIndicators::S().OnShowShip.UnsubscribeOwner(this);
    ButtonBuyShip::S().OnBuyShip.UnsubscribeOwner(this);
}

void PlayWithBoughtShip::OnShowShip(ShipCoreController* ship) {
    shownShip_ = ship;
    Refresh();
}

void PlayWithBoughtShip::Refresh() {
    if (auto* play = GetComponent<engine::Button>())
        play->interactable = PanelShipIndicators::IsOpenedShip(shownShip_.Get());
}
