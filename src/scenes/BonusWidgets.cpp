#include "scenes/BonusWidgets.h"

#include "foundation/PlayClick.h"
#include "scenes/SceneWidgets.h"
#include "shell/ApplyDailyBonus.h"
#include "shell/BonusReleaseDateView.h"
#include "shell/BonusRemainTimeView.h"
#include "shell/ConsumableBonusViewController.h"
#include "shell/ShopAssets.h"
#include "shell/ViewDailyBonusMoney.h"
#include "shell/ViewDailyPanel.h"

namespace scenes {

namespace {

using engine::GameObject;

// The panel is itself the collect button: a tap pays one grant's coins, and the panel closes
// once they are paid. Its components wake with the scene, before the panel is hidden, so that
// the collect button is bound by the time a grant opens it.
GameObject* BuildPanel(GameObject& root) {
    GameObject* panel = Panel("Panel", root, {0, 60}, kMiddlePanel);
    panel->AddComponent<engine::Button>();
    panel->AddComponent<PlayClick>();
    LocalizedText("Caption", *panel, "[daily_bonus]", {0, 190}, 48);
    auto* amount = Label("Amount", *panel, {0, 20}, 72);
    amount->GetComponent<engine::RectTransform>()->sizeDelta = {600, 100};
    amount->gameObject().AddComponent<ViewDailyBonusMoney>()->itemConsumableShop =
        ShopAssets::DailyBonusCoins();
    LocalizedText("Collect", *panel, "[collect_bonus]", {0, -180});
    auto* collect = panel->AddComponent<ApplyDailyBonus>();
    collect->itemConsumableShop = ShopAssets::DailyBonusCoins();
    collect->button = panel->GetComponent<engine::Button>();
    return panel;
}

// The caption and, after it, the next grant's coins; the time left and the date under them. It
// keeps to the left side of the screen, clear of the panels that open in the middle.
void BuildTimer(GameObject& root) {
    GameObject* timer = Area("Timer", root, {210, 330}, {380, 160});
    AnchorAt(*timer, kLeftSide);
    GameObject* caption = LocalizedText("Caption", *timer, "[next_bonus]", {-50, 50}, 26);
    caption->GetComponent<engine::RectTransform>()->sizeDelta.x = 280;
    caption->GetComponent<engine::Text>()->alignment = engine::TextAlignment::MiddleRight;
    auto* time = Label("Time", *timer, {0, 0}, 30);
    time->gameObject().AddComponent<BonusRemainTimeView>()->abstractBonus = ShopAssets::DailyBonus();
    auto* date = Label("Date", *timer, {0, -40}, 26);
    date->gameObject().AddComponent<BonusReleaseDateView>()->abstractBonus = ShopAssets::DailyBonus();
    auto* granted = root.AddComponent<ZevaZoz::DailyBonusManager::ConsumableBonusViewController>();
    granted->shopData = ShopAssets::DailyBonusCoins();
    engine::Text* coins = Label("Granted", *timer, {145, 50}, 26);
    coins->GetComponent<engine::RectTransform>()->sizeDelta.x = 90;
    coins->alignment = engine::TextAlignment::MiddleLeft;
    granted->ConsumableBonusText = coins;
}

}  // namespace

void BuildDailyBonus(GameObject& canvas) {
    GameObject* root = Area("DailyBonus", canvas, {0, 0}, {0, 0});
    FillParent(*root);
    BuildTimer(*root);
    GameObject* panel = BuildPanel(*root);
    auto* view = root->AddComponent<ViewDailyPanel>();
    view->shopData = ShopAssets::DailyBonusCoins();
    view->panelDailyBonus = panel;
}

}  // namespace scenes
