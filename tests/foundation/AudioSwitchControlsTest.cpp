/*
 * Checks that the controls for sound and music agree with UserSettings and with what is saved. The
 * volume bar test runs one script twice, once for each setting, with BarKind supplying the bar,
 * the getters, the menu handlers and the keys. The second fixture covers a single toggle that
 * drives sound and music together and starts from the saved sound switch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/MusicVolumeBar.h"
#include "foundation/SoundSettingsSpecial.h"
#include "foundation/SoundVolumeBar.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widgets.h"
#include "shell/NMenu.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;

// One of the two audio settings, as its bar and the menu's buttons reach it.
struct BarKind {
    const char* name;
    // Returns the common base type, so the fixture can wire either bar to the slider in the same
    // way.
    std::function<AudioVolumeBar*(GameObject&)> add;
    bool (*enabled)();
    float (*volume)();
    // The handlers are named the other way round: the one with Enabled in its name switches the
    // setting off, the one with Disabled switches it on.
    void (*switchOff)(NMenu&);  // the menu's buttons
    void (*switchOn)(NMenu&);
    const char* switchKey;
    const char* volumeKey;
};
// The test framework finds this overload by the argument's type and prints the name in place of
// the raw bytes.
void PrintTo(const BarKind& k, std::ostream* out) { *out << k.name; }

class VolumeBarTest : public testing_support::EngineTest, public ::testing::WithParamInterface<BarKind> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        menu = GameObject::Create("Menu")->AddComponent<NMenu>();  // reads the settings: on, 0.5
        GameObject* object = GameObject::Create("Bar");
        slider = object->AddComponent<engine::Slider>();
        AudioVolumeBar* bar = GetParam().add(*object);
        // Wired by hand, after the bar exists; the new value is dropped because OnValueChange
        // takes no argument.
        slider->onValueChanged.AddListener([bar](float) { bar->OnValueChange(); });
        // One frame, so that the bar has started before the first row of the script looks at the
        // slider.
        engine->StepFrames(1);
    }
    NMenu* menu = nullptr;
    engine::Slider* slider = nullptr;
};

// The steps build on one another in a single scene, so a row's result depends on the rows above
// it.
TEST_P(VolumeBarTest, TheSliderAndTheSwitchFollowEachOther) {
    const BarKind& kind = GetParam();
    const std::function<void()> switchOff = [this, off = kind.switchOff] { off(*menu); };
    const std::function<void()> switchOn = [this, on = kind.switchOn] { on(*menu); };
    struct Step {
        const char* name;
        std::function<void()> act;
        bool on;
        // While the setting is off both read 0, so the earlier volume has to be remembered
        // elsewhere. Switching on at 0 gives 0.7, the volume at the last switch off, and not 0.3:
        // dragging the slider to 0 turns the setting off without replacing the remembered volume.
        float volume;  // the setting and the slider
    };
    const std::vector<Step> steps{
        {"as it starts", [] {}, true, 0.5f},
        {"dragged to 0.7", [this] { slider->SetValue(0.7f); }, true, 0.7f},
        {"switched off", switchOff, false, 0},
        {"switched on", switchOn, true, 0.7f},
        {"dragged to 0", [this] { slider->SetValue(0); }, false, 0},
        {"dragged up to 0.3", [this] { slider->SetValue(0.3f); }, true, 0.3f},
        {"dragged to 0 again", [this] { slider->SetValue(0); }, false, 0},
        {"switched on at 0", switchOn, true, 0.7f},  // the volume it had when switched off
        {"switched off at 0.7", switchOff, false, 0},
        {"switched off again", switchOff, false, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(kind.enabled(), s.on);
        EXPECT_FLOAT_EQ(kind.volume(), s.volume);
        // Catches a change that came from the menu button and did not reach the slider.
        EXPECT_FLOAT_EQ(slider->value(), s.volume);
        // Every change is the player's own: saved (read with the defaults of a fresh install).
        EXPECT_EQ(PlayerPrefs::GetInt(kind.switchKey, 1), s.on ? 1 : 0);
        // The 0 of a switched-off setting is saved as well, not just the switch.
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat(kind.volumeKey, 0.5f), s.volume);
    }
}

// Each entry must pair getters, handlers and keys of the same setting; a mixed pair would test one
// setting against the other.
INSTANTIATE_TEST_SUITE_P(
    Bars, VolumeBarTest,
    ::testing::Values(
        BarKind{"Sound", [](GameObject& o) -> AudioVolumeBar* { return o.AddComponent<SoundVolumeBar>(); },
                UserSettings::SoundEnabled, UserSettings::SoundVolume,
                [](NMenu& m) { m.OnSoundEnabledButton_Click(); },
                [](NMenu& m) { m.OnSoundDisabledButton_Click(); }, "sound", "sound_vol"},
        BarKind{"Music", [](GameObject& o) -> AudioVolumeBar* { return o.AddComponent<MusicVolumeBar>(); },
                UserSettings::MusicEnabled, UserSettings::MusicVolume,
                [](NMenu& m) { m.OnMusicEnabledButton_Click(); },
                [](NMenu& m) { m.OnMusicDisabledButton_Click(); }, "music", "music_vol"}),
    [](const auto& info) { return std::string(info.param.name); });

class SoundSettingsSpecialTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // One toggle sets both switches and both volumes, and on means full volume, not the 0.5 of a
    // fresh install. The default of -1 makes a missing "sound" key fail in either state.
    static void ExpectAll(bool on) {
        EXPECT_EQ(UserSettings::SoundEnabled(), on);
        EXPECT_EQ(UserSettings::MusicEnabled(), on);
        EXPECT_FLOAT_EQ(UserSettings::SoundVolume(), on ? 1 : 0);
        EXPECT_FLOAT_EQ(UserSettings::MusicVolume(), on ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), on ? 1 : 0);
    }
};

TEST_F(SoundSettingsSpecialTest, StartsFromTheSavedSoundReadWithDefaultOffAndToggles) {
    struct Case {
        const char* name;
        // A stored 2 counts as off here, so being above zero is not enough for this toggle.
        int stored;  // -1: never saved
        bool on;
    };
    for (const Case c :
         {Case{"fresh install", -1, false}, Case{"saved on", 1, true}, Case{"saved 2", 2, false}}) {
        SCOPED_TRACE(c.name);
        StartEngine();
        // For -1 nothing is written, so the toggle meets a missing key and falls back to its own
        // default, off.
        if (c.stored >= 0) PlayerPrefs::SetInt("sound", c.stored);
        GameObject* object = GameObject::Create("Toggle");
        auto* image = object->AddComponent<engine::Image>();
        auto* toggle = object->AddComponent<SoundSettingsSpecial>();
        // The sprites and the image are set before the first frame, because that is when the
        // toggle shows its starting state.
        toggle->sprOn = "sound_on";
        toggle->sprOff = "sound_off";
        toggle->imBtn = image;
        engine->StepFrames(1);
        EXPECT_EQ(toggle->isOn, c.on);
        ExpectAll(c.on);
        EXPECT_EQ(image->sprite, c.on ? "sound_on" : "sound_off");
        // Takes effect at once: the checks follow without another frame.
        toggle->PressBtn();
        ExpectAll(!c.on);
        EXPECT_EQ(image->sprite, c.on ? "sound_off" : "sound_on");
    }
}

}  // namespace
