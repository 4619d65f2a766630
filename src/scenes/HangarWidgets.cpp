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
// The buttons along the bottom. Their sprites draw the ship on the left quarter of the face; the
// name is written on the rest. The chosen ship's button grows to kChosenScale and each step away
// from it shrinks by kScaleStep; the spacing keeps a grown face clear of its neighbours.
constexpr Vector2 kShipButtonSize{200, 56};
constexpr float kChosenScale = 1.5f;
constexpr float kScaleStep = 0.2f;
constexpr float kButtonSpacing = 292;
static_assert(kButtonSpacing > (2 * kChosenScale - kScaleStep) / 2 * kShipButtonSize.x,
              "two neighbouring faces, the chosen one grown, stay apart");
constexpr float kNameFrom = 0.25f;  // of the face's width: past the ship's picture
constexpr float kNameTo = 0.97f;

// The shown ship's panels keep to the right side of the screen, clear of the menu's middle on a
// 4:3 screen too.
constexpr Vector2 kShipPanelPlace{-200, 60};  // from the middle of the right side
constexpr Vector2 kShipPanelSize{360, 560};
constexpr float kRowWidth = 320;  // the panel's width less its margins
constexpr float kRowHalf = kRowWidth / 2;
// An upgradable row's second line, under its caption and value: the step and the price, then
// the Upgrade button.
constexpr float kUpgradeLine = -56;
constexpr Vector2 kUpgradePlace{kRowHalf - 80, kUpgradeLine};
constexpr Vector2 kUpgradeSize{160, 56};

// The record each class asks for; the corvette is always open.
constexpr LockParam kShoonerLock{3, 500, 5};
constexpr LockParam kDrakarLock{6, 3000, 20};
constexpr LockParam kFrigateLock{10, 10000, 50};

// A localized caption ("[health]") on the left of the row and the value the row fills in on its
// right.
template <class RowUI>
RowUI* ParameterRow(GameObject& panel, const std::string& name, const std::string& key, float y) {
    GameObject* row = Area(name, panel, {0, y}, {kRowWidth, 50});
    GameObject* caption = LocalizedText("Caption", *row, "[" + key + "]", {0, 0}, 32);
    Spread(*caption->GetComponent<engine::Text>(), -kRowHalf, kRowHalf, TextAlignment::MiddleLeft);
    auto* ui = row->AddComponent<RowUI>();
    ui->currentValue =
        Spread(*Label("Value", *row, {0, 0}, 32), -kRowHalf, kRowHalf, TextAlignment::MiddleRight);
    return ui;
}

// Both panels show the ship again when the booster item changes: the booster check, listening
// since its creation, has set the start values by the time the panels, listening since their
// first frame, hear it.
void FollowTheBooster(PanelShipIndicators& indicators) { indicators.itemShop = ShopAssets::BoosterItem(); }

// A panel of the shown ship. It lies on the hangar's sea, which shows a little through it.
GameObject* ShipPanel(const std::string& name, GameObject& canvas) {
    GameObject* panel = SeeThroughPanel(name, canvas, kShipPanelPlace, kShipPanelSize);
    AnchorAt(*panel, kRightSide);
    return panel;
}

// The parameters of a ship not bought yet, with its price and the buy button.
void BuildShipPanel(GameObject& canvas, HangarWidgets& out) {
    GameObject* panel = ShipPanel("ShipPanel", canvas);
    auto* indicators = panel->AddComponent<PanelShipIndicators>();
    indicators->isLockPanel = true;
    FollowTheBooster(*indicators);
    indicators->healthPanel = ParameterRow<ShipParameterUI>(*panel, "Health", "health", 180);
    indicators->speedPanel = ParameterRow<ShipParameterUI>(*panel, "Speed", "speed", 80);
    indicators->damagePanel = ParameterRow<ShipParameterUI>(*panel, "Damage", "damage", -20);
    GameObject* buy = TextButton("Buy", *panel, "[buy]", {0, -140});
    buy->GetComponent<engine::RectTransform>()->sizeDelta = {kRowWidth - 20, 90};
    buy->AddComponent<ButtonBuyShip>()->textButton = Label("Price", *buy, {0, -70});
    out.buttons.emplace_back(buy->GetComponent<engine::Button>());
    out.panels.emplace_back(panel);
}

ShipParameterUI* UpgradableRow(GameObject& panel, const std::string& name, const std::string& key, float y,
                               HangarWidgets& out) {
    auto* row = ParameterRow<ShipUpgradableParameterUI>(panel, name, key, y);
    GameObject& object = row->gameObject();
    GameObject* upgrade = TextButton("Upgrade", object, "[upgrade]", kUpgradePlace);
    upgrade->GetComponent<engine::RectTransform>()->sizeDelta = kUpgradeSize;
    upgrade->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->fontSize = 24;
    row->upgradeButton = upgrade->GetComponent<engine::Button>();
    const float buttonLeft = kUpgradePlace.x - kUpgradeSize.x / 2;
    row->upgradeValue = Spread(*Label("Step", object, {0, kUpgradeLine}, 26), -kRowHalf, buttonLeft - 70,
                               TextAlignment::MiddleLeft);
    row->upgradeCost = Spread(*Label("Cost", object, {0, kUpgradeLine}, 26), buttonLeft - 70, buttonLeft - 6,
                              TextAlignment::MiddleRight);
    row->maxPanel = LocalizedText("Max", object, "[max]", kUpgradePlace, 28);
    Spread(*row->maxPanel->GetComponent<engine::Text>(), buttonLeft, kRowHalf, TextAlignment::MiddleCenter);
    out.buttons.push_back(row->upgradeButton);
    return row;
}

// The parameters of a bought ship, each with its upgrade.
void BuildOpenShipPanel(GameObject& canvas, HangarWidgets& out) {
    GameObject* panel = ShipPanel("OpenShipPanel", canvas);
    auto* indicators = panel->AddComponent<PanelOpenShipIndicators>();
    FollowTheBooster(*indicators);
    indicators->healthPanel = UpgradableRow(*panel, "Health", "health", 175, out);
    indicators->speedPanel = UpgradableRow(*panel, "Speed", "speed", 25, out);
    indicators->damagePanel = UpgradableRow(*panel, "Damage", "damage", -125, out);
    out.panels.emplace_back(panel);
}

// A text of a lock line, laid over its width from `left` to `right`.
engine::Text* LockLineText(engine::Text& text, float left, float right, TextAlignment alignment) {
    text.fontSize = 28;
    return Spread(text, left, right, alignment);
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
    GameObject* strip = Area("ShipButtons", canvas, {0, -470}, {1200, 200});
    const Ref<ChoiceLock> lockRef(&lock);
    for (std::size_t i = 0; i < HangarShips::kTypes.size(); ++i) {
        const ShipType type = HangarShips::kTypes[i];
        ShipCoreController& ship = *ships.ships[i];
        GameObject* button = TextButton(kButtonNames[i], *strip, "[" + ship.GetShipName() + "]",
                                        {kButtonSpacing * (static_cast<float>(i) - 1.5f), 0});
        // It shows the ship's picture, and its name beside it.
        button->GetComponent<engine::Image>()->color = engine::Color::White();
        button->GetComponent<engine::RectTransform>()->sizeDelta = kShipButtonSize;
        GameObject& name = button->transform().Find("Text")->gameObject();
        auto* nameRect = name.GetComponent<engine::RectTransform>();
        nameRect->anchorMin = {kNameFrom, 0};
        nameRect->anchorMax = {kNameTo, 1};
        nameRect->sizeDelta = {0, 0};
        name.GetComponent<engine::Text>()->fontSize = 26;
        button->AddComponent<ButtonShipSelect>()->shipCore = &ship;
        auto* scale = button->AddComponent<ChangeButtonShipScale>();
        scale->scaleMax = kChosenScale;
        scale->scalePerIndex = kScaleStep;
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
    GameObject* panel = Area("Experience", canvas, {260, 470}, {480, 110});
    AnchorAt(*panel, kLeftSide);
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
    GameObject* wallet = Area("Money", canvas, {-200, 470}, {320, 90});
    AnchorAt(*wallet, kRightSide);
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
