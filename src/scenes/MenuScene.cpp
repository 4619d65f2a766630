#include "scenes/MenuScene.h"

#include "foundation/AlertView.h"
#include "foundation/UserSettings.h"
#include "platform/ui/Widgets.h"
#include "scenes/BonusObjects.h"
#include "scenes/HangarWidgets.h"
#include "scenes/SceneWidgets.h"
#include "scenes/StatisticsWidgets.h"
#include "shell/NMenu.h"
#include "shell/SettingPanelControl.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// An audio setting's two buttons: "Enabled" shows while the setting is on, "Disabled" while off.
struct AudioSwitch {
    Ref<GameObject> enabled;
    Ref<GameObject> disabled;

    void Show(bool on) const {
        if (enabled) enabled->SetActive(on);
        if (disabled) disabled->SetActive(!on);
    }
};

// Both buttons sit in one place; only one of them shows.
AudioSwitch MakeSwitch(GameObject& panel, const std::string& name, const std::string& key, float y) {
    return {TextButton(name + "Enabled", panel, "[" + key + "_on]", {0, y}),
            TextButton(name + "Disabled", panel, "[" + key + "_off]", {0, y})};
}

// The no-connection alert, kept for the whole run: its own canvas with the hidden window.
void BuildAlert() {
    auto* root = GameObject::Create("AlertView");
    root->AddComponent<engine::RectTransform>();
    GameObject* window = GameObject::Create("Window", &root->transform());
    window->AddComponent<engine::RectTransform>()->sizeDelta = {900, 200};
    window->AddComponent<engine::Image>()->sprite = "alert_window";
    LocalizedText("Text", *window, "[no_connection]", {0, 0}, 40);
    window->SetActive(false);
    root->AddComponent<AlertView>()->WindowNoConnection = window;
}

}  // namespace

void BuildMenuScene() {
    BuildAlert();
    BuildBonusObjects();
    auto* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    LocalizedText("Title", *canvas, "[title]", {0, 300}, 72);
    GameObject* play = TextButton("Play", *canvas, "[play]", {0, 60});
    GameObject* settings = TextButton("Settings", *canvas, "[settings]", {0, -80});

    GameObject* panel = GameObject::Create("SettingsPanel", &canvas->transform());
    panel->AddComponent<engine::RectTransform>()->sizeDelta = {800, 700};
    panel->AddComponent<engine::Image>();
    LocalizedText("Caption", *panel, "[settings]", {0, 250}, 48);
    const AudioSwitch sound = MakeSwitch(*panel, "Sound", "sound", 100);
    const AudioSwitch music = MakeSwitch(*panel, "Music", "music", -40);
    GameObject* back = TextButton("Back", *panel, "[back]", {0, -220});
    panel->SetActive(false);

    Ref<NMenu> menu = GameObject::Create("Menu")->AddComponent<NMenu>();
    menu->DebugMode = true;
    menu->playButton = play;
    menu->settingsButton = settings;
    BuildStatistics(*canvas, menu, BuildHangar(*canvas, *play));
    Ref<SettingPanelControl> panelControl = canvas->AddComponent<SettingPanelControl>();
    panelControl->SettingPanel = panel;
    panelControl->settingsButton = settings;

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
}

}  // namespace scenes
