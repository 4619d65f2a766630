/*
 * Builds the booster shop hidden and wires its buttons. One BusterBihaviour on the host holds the
 * amounts, the price, the labels and the objects to show, and the taps on `open` and on the two
 * buy buttons are passed to it. The play button runs the caller's `play` instead, and
 * PlayWithBoughtShip is given that same button.
 */
#include "scenes/BoosterPanel.h"

#include "battle/BusterBihaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"
#include "shell/PlayWithBoughtShip.h"

namespace scenes {

using engine::GameObject;

void BuildBoosterPanel(GameObject& canvas, GameObject& open, std::function<void()> play) {
    // The panel's host stays active, so that it runs its fade while backdrop and panel are hidden.
    GameObject* host = Area("BoosterShop", canvas, {0, 0}, {0, 0});
    FillParent(*host);
    GameObject* backdrop = ScreenCover("Backdrop", *host);
    backdrop->SetActive(false);
    GameObject* panel = Panel("Panel", *host, {0, 0}, {900, 700});
    panel->SetActive(false);

    auto* boosters = host->AddComponent<BusterBihaviour>();
    boosters->bustHealth = 50;
    boosters->bustShild = 25;
    boosters->bustDamage = 10;
    boosters->price = 150;
    boosters->textHealth = Label("Health", *panel, {-250, 200});
    boosters->textShild = Label("Shield", *panel, {0, 200});
    boosters->textDamage = Label("Damage", *panel, {250, 200});
    boosters->textPrice = Label("Price", *panel, {-200, 40});
    GameObject* buyCoins = TextButton("BuyCoins", *panel, "[buy]", {-200, -60});
    GameObject* buyVideo = TextButton("BuyVideo", *panel, "[watch_video]", {200, -60});
    // The centres are 400 apart and each button is 360 wide, which leaves a gap of 40; a width of
    // 400 or more would make them touch or overlap.
    for (GameObject* buy : {buyCoins, buyVideo})  // side by side with a gap between
        buy->GetComponent<engine::RectTransform>()->sizeDelta = {360, 100};
    GameObject* playButton = TextButton("Play", *panel, "[play]", {0, -220});
    host->AddComponent<PlayWithBoughtShip>()->play = playButton;  // as the menu's Play
    // The video button is handed over twice: here among the buy buttons, and below as the rewarded
    // one.
    boosters->buttonsBuy = {buyCoins->GetComponent<engine::Button>(),
                            buyVideo->GetComponent<engine::Button>()};
    boosters->btnReward = buyVideo->GetComponent<engine::Button>();
    boosters->playButton = playButton->GetComponent<engine::Button>();
    boosters->objBackGround = backdrop;
    boosters->objPanel = panel;

    // The click handlers hold a Ref and test it on each tap, so a tap that comes after the
    // component is gone does nothing.
    const engine::Ref<BusterBihaviour> ref = boosters;
    OnClick(open, [ref] {
        if (ref) ref->ShowBuster();
    });
    OnClick(*buyCoins, [ref] {
        if (ref) ref->BuyForMoney();
    });
    OnClick(*buyVideo, [ref] {
        if (ref) ref->BuyForReward();
    });
    OnClick(*playButton, std::move(play));
}

}  // namespace scenes
