#include "scenes/HangarWidgets.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/resources/Resources.h"
#include "scenes/HangarShips.h"
#include "scenes/SceneWidgets.h"
#include "shell/ButtonBuyShip.h"
#include "shell/ButtonShipSelect.h"
#include "shell/ChangeButtonShipScale.h"
#include "shell/ChoiceLock.h"
#include "shell/MoneyPanel.h"
#include "shell/PanelExperienceShop.h"
#include "shell/PanelOpenShipIndicators.h"
#include "shell/PlayWithBoughtShip.h"
#include "shell/ShipImageButton.h"
#include "shell/ShipUpgradableParameterUI.h"
#include "shell/ShopAssets.h"
#include "shell/ShopPanelChoiceBih.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::TextAlignment;
using engine::Vector2;

// The ship buttons' names, in ShipType order.
constexpr const char* kButtonNames[] = {"Corvette", "Shooner", "Drakar", "Frigate"};
constexpr float kButtonSpacing = 280;
constexpr Vector2 kShipPanelPlace{620, 60};
constexpr Vector2 kShipPanelSize{560, 560};

// The record each class asks for; the corvette is always open.
constexpr LockParam kShoonerLock{3, 500, 5};
constexpr LockParam kDrakarLock{6, 3000, 20};
constexpr LockParam kFrigateLock{10, 10000, 50};

// A localized caption ("[health]") and the value the row fills in.
template <class RowUI>
RowUI* ParameterRow(GameObject& panel, const std::string& name, const std::string& key, float y) {
    GameObject* row = Area(name, panel, {0, y}, {520, 90});
    LocalizedText("Caption", *row, "[" + key + "]", {-160, 0});
    auto* ui = row->AddComponent<RowUI>();
    ui->currentValue = Label("Value", *row, {20, 0});
    return ui;
}

// Both panels show the ship again when the booster item changes: the booster check, listening
// since its creation, has set the start values by the time the panels, listening since their
// first frame, hear it.
void FollowTheBooster(PanelShipIndicators& indicators) { indicators.itemShop = ShopAssets::BoosterItem(); }

// The parameters of a ship not bought yet, with its price and the buy button.
void BuildShipPanel(GameObject& canvas, HangarWidgets& out) {
    GameObject* panel = Panel("ShipPanel", canvas, kShipPanelPlace, kShipPanelSize);
    auto* indicators = panel->AddComponent<PanelShipIndicators>();
    indicators->isLockPanel = true;
    FollowTheBooster(*indicators);
    indicators->healthPanel = ParameterRow<ShipParameterUI>(*panel, "Health", "health", 180);
    indicators->speedPanel = ParameterRow<ShipParameterUI>(*panel, "Speed", "speed", 80);
    indicators->damagePanel = ParameterRow<ShipParameterUI>(*panel, "Damage", "damage", -20);
    GameObject* buy = TextButton("Buy", *panel, "[buy]", {0, -180});
    buy->AddComponent<ButtonBuyShip>()->textButton = Label("Price", *buy, {0, -70});
    out.buttons.emplace_back(buy->GetComponent<engine::Button>());
    out.panels.emplace_back(panel);
}

ShipParameterUI* UpgradableRow(GameObject& panel, const std::string& name, const std::string& key, float y,
                               HangarWidgets& out) {
    auto* row = ParameterRow<ShipUpgradableParameterUI>(panel, name, key, y);
    GameObject& object = row->gameObject();
    GameObject* upgrade = TextButton("Upgrade", object, "[upgrade]", {200, 0});
    upgrade->GetComponent<engine::RectTransform>()->sizeDelta = {200, 70};  // inside its panel
    upgrade->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->fontSize = 28;
    row->upgradeButton = upgrade->GetComponent<engine::Button>();
    row->upgradeValue = Label("Step", object, {60, -40}, 28);
    row->upgradeCost = Label("Cost", object, {200, -60}, 28);
    row->maxPanel = LocalizedText("Max", object, "[max]", {200, 0});
    out.buttons.push_back(row->upgradeButton);
    return row;
}

// The parameters of a bought ship, each with its upgrade.
void BuildOpenShipPanel(GameObject& canvas, HangarWidgets& out) {
    GameObject* panel = Panel("OpenShipPanel", canvas, kShipPanelPlace, kShipPanelSize);
    auto* indicators = panel->AddComponent<PanelOpenShipIndicators>();
    FollowTheBooster(*indicators);
    indicators->healthPanel = UpgradableRow(*panel, "Health", "health", 160, out);
    indicators->speedPanel = UpgradableRow(*panel, "Speed", "speed", 0, out);
    indicators->damagePanel = UpgradableRow(*panel, "Damage", "damage", -160, out);
    out.panels.emplace_back(panel);
}

// A text of a lock line, laid over its width from `left` to `right`.
engine::Text* LockLineText(engine::Text& text, float left, float right, TextAlignment alignment) {
    auto* rect = text.GetComponent<engine::RectTransform>();
    rect->anchoredPosition = {(left + right) / 2, 0};
    rect->sizeDelta.x = right - left;
    text.fontSize = 28;
    text.alignment = alignment;
    return &text;
}

// The player's record beside a locked class's thresholds; it fades with all its graphics. Each
// line reads "caption  value / need", the record up to six digits.
void BuildLockPanel(GameObject& canvas, ChoiceLock& lock, HangarWidgets& out) {
    GameObject* panel = Panel("LockPanel", canvas, {0, 60}, kMiddlePanel);
    LocalizedText("Caption", *panel, "[class_locked]", {0, 220}, 44);
    struct Line {
        const char* name;
        const char* key;
        Ref<engine::Text>& have;
        Ref<engine::Text>& need;
    };
    const Line lines[] = {{"Level", "level", lock.textLevel1, lock.textLevel2},
                          {"Damage", "total_damage", lock.textDamage1, lock.textDamage2},
                          {"Hits", "ships_sunk", lock.textHits1, lock.textHits2}};
    float y = 100;
    for (const Line& line : lines) {
        GameObject* row = Area(line.name, *panel, {0, y}, {600, 80});
        GameObject* caption = LocalizedText("Caption", *row, std::string("[") + line.key + "]", {0, 0});
        LockLineText(*caption->GetComponent<engine::Text>(), -290, 40, TextAlignment::MiddleLeft);
        line.have = LockLineText(*Label("Value", *row, {0, 0}), 50, 170, TextAlignment::MiddleRight);
        line.need = LockLineText(*Label("Need", *row, {0, 0}), 180, 290, TextAlignment::MiddleLeft);
        y -= 100;
    }
    GameObject* close = TextButton("Close", *panel, "[close]", {0, -220});
    Ref<ChoiceLock> lockRef(&lock);
    OnClick(*close, [lockRef] {
        if (lockRef) lockRef->Close();
    });
    lock.objPanel = panel;
    for (engine::Image* image : panel->GetComponentsInChildren<engine::Image>(true))
        lock.masIm.emplace_back(image);
    for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>(true))
        lock.masText.emplace_back(text);
    lock.lockShooner = kShoonerLock;
    lock.lockDrakar = kDrakarLock;
    lock.LockFrigate = kFrigateLock;
    out.panels.emplace_back(panel);
}

// One button per ship along the bottom; a click also shows a locked class's requirements.
void BuildShipButtons(GameObject& canvas, const HangarShips& ships, ShopPanelChoiceBih& hangar,
                      ChoiceLock& lock, HangarWidgets& out) {
    GameObject* strip = Area("ShipButtons", canvas, {0, -430}, {1200, 200});
    const Ref<ChoiceLock> lockRef(&lock);
    for (std::size_t i = 0; i < HangarShips::kTypes.size(); ++i) {
        const ShipType type = HangarShips::kTypes[i];
        ShipCoreController& ship = *ships.ships[i];
        GameObject* button = TextButton(kButtonNames[i], *strip, "[" + ship.GetShipName() + "]",
                                        {kButtonSpacing * (static_cast<float>(i) - 1.5f), 0});
        // It shows the ship's picture, and it fits between its neighbours.
        button->GetComponent<engine::Image>()->color = engine::Color::White();
        button->GetComponent<engine::RectTransform>()->sizeDelta = {kButtonSpacing - 20, 100};
        button->AddComponent<ButtonShipSelect>()->shipCore = &ship;
        button->AddComponent<ChangeButtonShipScale>();
        OnClick(*button, [lockRef, type] {
            if (lockRef) lockRef->Open(static_cast<int>(type));
        });
        const auto* sprites = ship.GetComponent<ShipImageButton>();
        hangar.masBtnShips.push_back({button->GetComponent<engine::Button>(), sprites->SelectShipImage(),
                                      sprites->NotSelectShipImage(), type});
        out.buttons.push_back(hangar.masBtnShips.back().btn);
    }
}

GameObject* BuildExperience(GameObject& canvas, HangarWidgets& out) {
    GameObject* panel = Area("Experience", canvas, {-700, 470}, {480, 110});
    auto* experience = panel->AddComponent<PanelExperienceShop>();
    LocalizedText("Caption", *panel, "[level]", {-170, 20}, 30);
    experience->textLevel = Label("Level", *panel, {-60, 20}, 30);
    GameObject* bar = Area("Bar", *panel, {60, -30}, {360, 24});
    auto* fill = bar->AddComponent<engine::Image>();
    fill->sprite = "experience_bar";
    fill->fillMethod = engine::ImageFillMethod::Horizontal;
    experience->imScale = fill;
    experience->textExp = Label("Exp", *panel, {60, 20}, 30);
    out.panels.emplace_back(panel);
    return panel;
}

void BuildWallet(GameObject& canvas, HangarWidgets& out) {
    GameObject* wallet = Area("Money", canvas, {760, 470}, {320, 90});
    wallet->AddComponent<engine::Image>()->sprite = "coin";
    auto* money = wallet->AddComponent<MoneyPanel>();
    money->clipCoin = engine::Resources::Load<engine::AudioClip>("Sounds/coins");
    money->textMoneyBack = Label("Back", *wallet, {40, -2}, 40);
    money->textMoney = Label("Amount", *wallet, {40, 0}, 40);
    out.wallet = wallet;
}

}  // namespace

HangarWidgets BuildHangar(GameObject& canvas, GameObject& play) {
    HangarWidgets out;
    const HangarShips ships = BuildHangarShips();
    GameObject* object = GameObject::Create("Hangar");
    auto* hangar = object->AddComponent<ShopPanelChoiceBih>();
    auto* lock = object->AddComponent<ChoiceLock>();
    hangar->cameraShowShip = ships.camera;

    BuildShipButtons(canvas, ships, *hangar, *lock, out);
    BuildShipPanel(canvas, out);
    BuildOpenShipPanel(canvas, out);
    hangar->PanelExp = BuildExperience(canvas, out);
    BuildLockPanel(canvas, *lock, out);
    BuildWallet(canvas, out);
    play.AddComponent<PlayWithBoughtShip>();
    return out;
}

}  // namespace scenes
