#include "scenes/MenuScene.h"

#include "foundation/AlertView.h"
#include "foundation/MusicVolumeBar.h"
#include "foundation/PlayClick.h"
#include "foundation/SoundVolumeBar.h"
#include "foundation/TermsButton.h"
#include "foundation/UserSettings.h"
#include "platform/ui/Widgets.h"
#include "scenes/AudioObjects.h"
#include "scenes/BonusObjects.h"
#include "scenes/BonusWidgets.h"
#include "scenes/BoosterPanel.h"
#include "scenes/DebugWidgets.h"
#include "scenes/HangarWidgets.h"
#include "scenes/MenuExtras.h"
#include "scenes/MusicPrefabs.h"
#include "scenes/OfferObjects.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StatisticsWidgets.h"
#include "scenes/WheelWidgets.h"
#include "shell/NMenu.h"
#include "shell/SettingPanelControl.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// The battle on the older player-ship branch, reached from the menu by the debug route only.
constexpr const char* kOlderBattleScene = "Loca_2";

// An audio setting's two buttons: "Enabled" shows while the setting is on, "Disabled" while off.
struct AudioSwitch {
    Ref<GameObject> enabled;
    Ref<GameObject> disabled;

    void Show(bool on) const {
        if (enabled) enabled->SetActive(on);
        if (disabled) disabled->SetActive(!on);
    }
};

// A button that clicks.
GameObject* ClickButton(const std::string& name, GameObject& parent, const std::string& caption,
                        engine::Vector2 position) {
    GameObject* button = TextButton(name, parent, caption, position);
    button->AddComponent<PlayClick>();
    return button;
}

// The privacy and terms links, small at the right side between the hangar's panel and the ship
// buttons, clear of both even when the frigate's, the last, stands out grown as the chosen ship.
TermsButton* LegalButton(const std::string& name, GameObject& canvas, const std::string& caption, float y) {
    GameObject* button = ClickButton(name, canvas, caption, {-150, y});
    AnchorAt(*button, kRightSide);
    button->GetComponent<engine::RectTransform>()->sizeDelta = {260, 70};
    button->transform().Find("Text")->gameObject().GetComponent<engine::Text>()->fontSize = 20;
    return button->AddComponent<TermsButton>();
}

// Both buttons sit in one place; only one of them shows.
AudioSwitch MakeSwitch(GameObject& panel, const std::string& name, const std::string& key, float y) {
    return {ClickButton(name + "Enabled", panel, "[" + key + "_on]", {0, y}),
            ClickButton(name + "Disabled", panel, "[" + key + "_off]", {0, y})};
}

// A volume slider under its switch; dragging it to 0 or up from 0 flips the switch, which then
// shows its other button.
template <class Bar>
void MakeVolumeBar(GameObject& panel, const std::string& name, const AudioSwitch& audioSwitch,
                   bool (*enabled)(), float y) {
    GameObject* object = GameObject::Create(name, &panel.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = {0, y};
    rect->sizeDelta = {500, 40};
    auto* slider = object->AddComponent<engine::Slider>();
    const Ref<Bar> bar = object->AddComponent<Bar>();
    slider->onValueChanged.AddListener([bar, audioSwitch, enabled](float) {
        if (!bar) return;
        bar->OnValueChange();
        audioSwitch.Show(enabled());
    });
}

// The no-connection alert, kept for the whole run: its own canvas with the hidden window.
void BuildAlert() {
    GameObject* root = ScreenCanvas("AlertView");
    GameObject* window = GameObject::Create("Window", &root->transform());
    window->AddComponent<engine::RectTransform>()->sizeDelta = {kMiddleWidth, 200};
    window->AddComponent<engine::Image>()->sprite = "alert_window";
    // Right of the warning sign at the window's left end.
    auto* text =
        LocalizedText("Text", *window, "[no_connection]", {60, 0}, 40)->GetComponent<engine::RectTransform>();
    text->sizeDelta = {kMiddleWidth - 160, 180};
    window->SetActive(false);
    root->AddComponent<AlertView>()->WindowNoConnection = window;
}

}  // namespace

void BuildMenuScene() {
    BuildAlert();
    BuildSoundPlayer();
    BuildMusicPlayer();
    GameObject* canvas = ScreenCanvas("Canvas");
    BuildMenuFrames(*canvas);  // first: the background, under everything else
    LocalizedText("Title", *canvas, "[title]", {0, 300}, 72)
        ->GetComponent<engine::RectTransform>()
        ->sizeDelta = {1000, 100};
    // The main screen's buttons come first: the panels opened over the menu lie over them.
    GameObject* play = ClickButton("Play", *canvas, "[play]", {0, 60});
    GameObject* settings = ClickButton("Settings", *canvas, "[settings]", {0, -80});
    GameObject* boosters = TextButton("Boosters", *canvas, "[boosters]", {0, -200});
    LegalButton("Privacy", *canvas, "[privacy_policy]", -290)->term = TermsButton::Terms::PrivacyPolicy;
    LegalButton("Terms", *canvas, "[terms_of_use]", -370)->term = TermsButton::Terms::TermsOfUse;

    GameObject* panel = Panel("SettingsPanel", *canvas, {0, 0}, {kMiddleWidth, 700});
    LocalizedText("Caption", *panel, "[settings]", {0, 250}, 48);
    const AudioSwitch sound = MakeSwitch(*panel, "Sound", "sound", 150);
    MakeVolumeBar<SoundVolumeBar>(*panel, "SoundVolume", sound, UserSettings::SoundEnabled, 70);
    const AudioSwitch music = MakeSwitch(*panel, "Music", "music", -10);
    MakeVolumeBar<MusicVolumeBar>(*panel, "MusicVolume", music, UserSettings::MusicEnabled, -90);
    GameObject* back = ClickButton("Back", *panel, "[back]", {0, -220});
    panel->SetActive(false);

    Ref<NMenu> menu = GameObject::Create("Menu")->AddComponent<NMenu>();
    menu->DebugMode = true;
    menu->playButton = play;
    menu->settingsButton = settings;
    BuildStatistics(*canvas, menu, BuildHangar(*canvas, *play));
    BuildDailyBonus(*canvas);
    BuildMenuExtras(*canvas, *play, menu);
    BuildPrizeWheel(*canvas, menu);  // its backdrop over the whole menu, side buttons and all
    Ref<SettingPanelControl> panelControl = canvas->AddComponent<SettingPanelControl>();
    panelControl->SettingPanel = panel;
    panelControl->settingsButton = settings;
    BuildBoosterPanel(*canvas, *boosters, [menu] { menu->OnPlayButton_Click(); });
    BuildMenuOffers(*canvas, *panel);
    BuildDebugRoute(*canvas, kOlderBattleScene);
    BuildDesktopBuildLabel();

    OnClick(*play, [menu] { menu->OnPlayButton_Click(); });
    OnClick(*settings, [menu, panelControl, sound, music] {
        menu->OnSettingsButton_Click();
        panelControl->SettingOn();
        sound.Show(UserSettings::SoundEnabled());
        music.Show(UserSettings::MusicEnabled());
    });
    OnClick(*sound.enabled, [menu, sound] {
        menu->OnSoundEnabledButton_Click();
        sound.Show(UserSettings::SoundEnabled());
    });
    OnClick(*sound.disabled, [menu, sound] {
        menu->OnSoundDisabledButton_Click();
        sound.Show(UserSettings::SoundEnabled());
    });
    OnClick(*music.enabled, [menu, music] {
        menu->OnMusicEnabledButton_Click();
        music.Show(UserSettings::MusicEnabled());
    });
    OnClick(*music.disabled, [menu, music] {
        menu->OnMusicDisabledButton_Click();
        music.Show(UserSettings::MusicEnabled());
    });
    OnClick(*back, [menu, panelControl] {
        menu->OnBackButton_Click();
        panelControl->SettingOff();
    });
    // The back key returns the menu to Normal without this Back button: close the panel then too.
    const Ref<GameObject> panelRef = panel;
    panelControl->InvokeRepeating(
        [menu, panelControl, panelRef] {
            if (menu && menu->State() == NMenuState::Normal && panelRef && panelRef->activeSelf())
                panelControl->SettingOff();
        },
        0, 0);
    // Last: a handler checks its bonus as it wakes, and the views that hear its grants must be
    // listening by then.
    BuildBonusObjects();
}

}  // namespace scenes
