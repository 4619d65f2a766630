#include "scenes/WheelWidgets.h"

#include <string>

#include "foundation/PlayClick.h"
#include "platform/audio/AudioSource.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectClip.h"
#include "scenes/SceneWidgets.h"
#include "shell/ButtonSpinnerShow.h"
#include "shell/ShopAssets.h"
#include "shell/SpineCellPrice.h"
#include "shell/SpinerBih.h"
#include "shell/SpinerSound.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr float kCellSpacing = 200;
// The coins of each entry of the prize table; the rarest entries pay most.
constexpr int kPrizes[] = {1000, 400, 25, 100, 50, 150, 250, 500};
// What the menu hides while the wheel is open.
constexpr const char* kHiddenWhileOpen[] = {"Play", "Settings", "ShipButtons", "DailyBonus"};

engine::AudioClipPtr Clip(const std::string& path) {
    return engine::Resources::Load<engine::AudioClip>(path);
}

void AddSounds(GameObject& wheel) {
    wheel.AddComponent<engine::AudioSource>()->playOnAwake = false;
    wheel.AddComponent<SpinerSound>()->sounds = {
        {"spin", {Clip("Wheel/spin")}},   {"arrowCross", {Clip("Wheel/tick 1"), Clip("Wheel/tick 2")}},
        {"chest", {Clip("Wheel/chest")}}, {"getMoney", {Clip("Sounds/coins")}},
        {"tap1", {Clip("Sounds/click")}}, {"tapOpenClose", {Clip("Wheel/whoosh")}},
    };
}

// A graphic that fades in after the background and out when the wheel closes.
template <class T>
T* Fading(SpinerBih& wheel, T* graphic) {
    wheel.grOnOff.emplace_back(graphic);
    return graphic;
}

// The strip of eight cells, left to right, 200 apart, one under the pointer at x = 0. The cells
// show only inside its track (1400 wide), where they are also tapped: seven in sight, and the
// eighth out of sight beyond the right end, where the race wraps a cell round to the left end
// only once it has left the track, so cells slide in and out and never jump in sight; every stop
// leaves the strip so again. Each cell carries its slot under its prize, so the two move together.
void BuildStrip(GameObject& panel, SpinerBih& wheel) {
    GameObject* roulette = Area("Roulette", panel, {0, 50}, {1440, 240});
    wheel.roulette = roulette->GetComponent<engine::RectTransform>();
    Fading(wheel, roulette->AddComponent<engine::Image>())->sprite = "wheel_strip";
    roulette->AddComponent<engine::RectClip>()->inset = {20, 20};
    for (int i = 0; i < static_cast<int>(wheel.masCells.size()); ++i) {
        GameObject* cell = Area("Cell" + std::to_string(i), *roulette,
                                {kCellSpacing * (static_cast<float>(i) - 3), 0}, {180, 180});
        Fading(wheel, cell->AddComponent<engine::Image>())->sprite = "wheel_cell";
        auto* price = cell->AddComponent<SpineCellPrice>();
        price->image = Fading(wheel, Area("Prize", *cell, {0, 4}, {156, 156})->AddComponent<engine::Image>());
        price->text = Fading(wheel, Label("Price", *cell, {0, -60}, 32));
        wheel.listRect.emplace_back(cell->GetComponent<engine::RectTransform>());
        wheel.masCells[static_cast<std::size_t>(i)] = {kPrizes[i], 0, "prize_" + std::to_string(i)};
    }
    Fading(wheel, Area("Pointer", panel, {0, 190}, {60, 80})->AddComponent<engine::Image>())->sprite =
        "wheel_pointer";
}

// Its label is the wheel's to write: the key until the texts are ready.
void BuildSpinButton(GameObject& panel, SpinerBih& wheel) {
    GameObject* spin = Area("Spin", panel, {0, -300}, {400, 100});
    Fading(wheel, spin->AddComponent<engine::Image>())->sprite = "wheel_spin";
    wheel.btnSpin = spin->AddComponent<engine::Button>();
    wheel.btnSpin->interactable = false;
    spin->AddComponent<PlayClick>();
    wheel.txtBtn = Fading(wheel, Label("Text", *spin, {0, 0}));
    wheel.txtBtn->text = "Spin";
    wheel.sprCollect = "wheel_collect";
    wheel.sprContinue = "wheel_continue";
    const Ref<SpinerBih> wheelRef(&wheel);
    OnClick(*spin, [wheelRef] {
        if (wheelRef) wheelRef->PressButton();
    });
}

SpinerBih& BuildWheel(GameObject& canvas) {
    // The wheel covers the screen whatever its shape; its strip and buttons keep to the middle.
    GameObject* root = Area("Spinner", canvas, {0, 0}, {1920, 1080});
    FillParent(*root);
    AddSounds(*root);
    auto* wheel = root->AddComponent<SpinerBih>();
    GameObject* panel = Area("Panel", *root, {0, 0}, {1920, 1080});
    FillParent(*panel);
    auto* background = panel->AddComponent<engine::Image>();
    background->sprite = "wheel_background";
    wheel->grBackGrounds.emplace_back(background);
    Fading(*wheel,
           LocalizedText("Caption", *panel, "[prize_wheel]", {0, 380}, 56)->GetComponent<engine::Text>());
    BuildStrip(*panel, *wheel);
    BuildSpinButton(*panel, *wheel);
    wheel->objPanel = panel;
    panel->SetActive(false);
    return *wheel;
}

GameObject* BuildLockPanel(GameObject& canvas) {
    GameObject* panel = Panel("PrizeWheelLock", canvas, {0, 60}, {kMiddleWidth, 400});
    // Up to three lines above the button.
    LocalizedText("Text", *panel, "[wheel_locked]", {0, 60}, 40)
        ->GetComponent<engine::RectTransform>()
        ->sizeDelta = {kMiddleWidth - 40, 160};
    GameObject* close = TextButton("Close", *panel, "[close]", {0, -110});
    close->AddComponent<PlayClick>();
    const Ref<GameObject> panelRef = panel;
    OnClick(*close, [panelRef] {
        if (panelRef) panelRef->SetActive(false);
    });
    panel->SetActive(false);
    return panel;
}

}  // namespace

void BuildPrizeWheel(GameObject& canvas, const Ref<NMenu>& menu) {
    GameObject* open = SideButton("PrizeWheel", canvas, "[prize_wheel]", -100);
    open->AddComponent<PlayClick>();
    SpinerBih& wheel = BuildWheel(canvas);
    auto* button = open->AddComponent<ButtonSpinnerShow>();
    button->spinerBih = &wheel;
    button->panelLock = BuildLockPanel(canvas);
    button->inAppData = ShopAssets::ReleaseItem();
    button->inAppDataDailyBonus = ShopAssets::DailyBonusCoins();

    for (const char* name : kHiddenWhileOpen)
        if (engine::Transform* hidden = canvas.transform().Find(name))
            wheel.objOnOff.emplace_back(&hidden->gameObject());
    const Ref<GameObject> openRef = open, panelRef = wheel.objPanel;
    wheel.InvokeRepeating(
        [menu, openRef, panelRef] {
            const bool mainScreen = !menu || menu->State() == NMenuState::Normal;
            if (openRef && panelRef) openRef->SetActive(mainScreen && !panelRef->activeSelf());
        },
        0, 0);
}

}  // namespace scenes
