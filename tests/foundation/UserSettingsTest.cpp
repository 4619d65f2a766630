/*
 * Checks the sound, music and ship settings: what is read from the store, what is written to it,
 * and when listeners hear of a change. The sound and music settings have a value in memory, which
 * ReadPrefs fills, and one in PlayerPrefs, which outlives a run. A second StartEngine therefore
 * plays the part of the next launch, and ReadPrefs must follow it before those values count. The
 * parameterised tests at the end run the same checks on four setters and compare memory with store
 * while the event is being raised.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "foundation/AppSettings.h"
#include "foundation/KeystashHelper.h"
#include "foundation/UserSettings.h"
#include "platform/store/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;

class UserSettingsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_F(UserSettingsTest, ValuesAreOffAndZeroUntilReadPrefs) {
    PlayerPrefs::SetInt("sound", 1);
    PlayerPrefs::SetFloat("sound_vol", 0.8f);
    // The store already holds 1 and 0.8, but the getters answer from memory, which nothing has
    // filled yet.
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_FALSE(UserSettings::MusicEnabled());
    EXPECT_EQ(UserSettings::SoundVolume(), 0.0f);
    EXPECT_EQ(UserSettings::MusicVolume(), 0.0f);
}

TEST_F(UserSettingsTest, FreshInstallHasSoundAndMusicOnAtHalfVolumeAndTheCorvette) {
    int events = 0;
    for (auto* e : {&UserSettings::SoundChanged(), &UserSettings::MusicChanged(),
                    &UserSettings::SoundVolumeChanged(), &UserSettings::MusicVolumeChanged()})
        e->Subscribe([&] { ++events; });
    // The listeners are in place before the read, so the zero below shows that loading the
    // settings raises none of the four events.
    UserSettings::ReadPrefs();
    EXPECT_TRUE(UserSettings::SoundEnabled());
    EXPECT_TRUE(UserSettings::MusicEnabled());
    EXPECT_EQ(UserSettings::SoundVolume(), 0.5f);
    EXPECT_EQ(UserSettings::MusicVolume(), 0.5f);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(AppSettings::CurrentShip(), "corvette");
}

TEST_F(UserSettingsTest, SwitchIsOnOnlyAboveZeroWhileGetBoolTakesAnyNonzero) {
    struct Case {
        int stored;
        bool readPrefs;
        bool getBool;
    };
    // The stored -1 is what tells the two rules apart: the switch needs a value above zero and
    // stays off, while GetBool takes it as true.
    for (const Case c :
         {Case{-1, false, true}, Case{0, false, false}, Case{1, true, true}, Case{3, true, true}}) {
        PlayerPrefs::SetInt("sound", c.stored);
        PlayerPrefs::SetInt("music", c.stored);
        UserSettings::ReadPrefs();
        EXPECT_EQ(UserSettings::SoundEnabled(), c.readPrefs) << c.stored;
        EXPECT_EQ(UserSettings::MusicEnabled(), c.readPrefs) << c.stored;
        EXPECT_EQ(KeystashHelper::GetBool("sound"), c.getBool) << c.stored;
    }
}

TEST_F(UserSettingsTest, SetValuesAreSavedForTheNextRun) {
    UserSettings::SetSoundEnabled(false);
    UserSettings::SetMusicEnabled(false);
    UserSettings::SetSoundVolume(0.3f);
    UserSettings::SetMusicVolume(1.5f);  // not clamped
    AppSettings::SetCurrentShip("frigate");
    // Memory starts afresh here, so what the checks find must have come from the store.
    StartEngine();
    UserSettings::ReadPrefs();
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_FALSE(UserSettings::MusicEnabled());
    EXPECT_EQ(UserSettings::SoundVolume(), 0.3f);
    EXPECT_EQ(UserSettings::MusicVolume(), 1.5f);
    EXPECT_EQ(AppSettings::CurrentShip(), "frigate");
}

TEST_F(UserSettingsTest, ATemporaryMuteIsHeardButNeverSavedNorIsWhatItsListenersSet) {
    UserSettings::ReadPrefs();
    // Saved before the mute and different from the default, so that a zero saved by mistake, or a
    // lost value, would show after the restart.
    UserSettings::SetSoundVolume(0.7f);
    int raised = 0;
    for (auto* e : {&UserSettings::SoundChanged(), &UserSettings::MusicChanged(),
                    &UserSettings::SoundVolumeChanged(), &UserSettings::MusicVolumeChanged()})
        e->Subscribe([&] { ++raised; });
    // A listener that answers a switch with a volume, as the volume bars do.
    UserSettings::SoundChanged().Subscribe([] {
        // This call does not say that it is temporary, yet it must not be saved, because it runs
        // while a temporary mute is being announced.
        if (!UserSettings::SoundEnabled()) UserSettings::SetSoundVolume(0);
    });
    using Change = UserSettings::Change;
    UserSettings::SetSoundEnabled(false, Change::TemporaryMute);
    UserSettings::SetMusicEnabled(false, Change::TemporaryMute);
    UserSettings::SetMusicVolume(0, Change::TemporaryMute);
    // Three calls but four events: the sound switch, the sound volume set by its listener, the
    // music switch and the music volume.
    EXPECT_EQ(raised, 4);
    EXPECT_FALSE(UserSettings::SoundEnabled());
    EXPECT_FALSE(UserSettings::MusicEnabled());
    EXPECT_EQ(UserSettings::SoundVolume(), 0.0f);
    EXPECT_EQ(UserSettings::MusicVolume(), 0.0f);
    StartEngine();  // the app is killed during the mute
    UserSettings::ReadPrefs();
    EXPECT_TRUE(UserSettings::SoundEnabled());
    EXPECT_TRUE(UserSettings::MusicEnabled());
    EXPECT_EQ(UserSettings::SoundVolume(), 0.7f);
    // Never set before the mute, so this is the default of a fresh install.
    EXPECT_EQ(UserSettings::MusicVolume(), 0.5f);
    UserSettings::SetMusicVolume(0.2f);  // the player's own choice after a mute is saved
    EXPECT_EQ(PlayerPrefs::GetFloat("music_vol"), 0.2f);
}

// One setter and what its listener finds: the value in memory is always new; the store holds
// the old value for a switch and the new one for a volume.
struct SetterCase {
    const char* name;
    std::function<engine::Event<>&()> event;
    std::function<void()> setNew;
    // Both getters give floats so that one test body serves switches and volumes; a switch counts
    // as 1 or 0.
    std::function<float()> inMemory;
    std::function<float()> inStore;
    // Must match what SetUp puts in the store, 1 for a switch and 0.5 for a volume, since the
    // listener compares the store with it.
    float oldValue;
    float newValue;
    // True for the volumes, which are written before their event, and false for the switches,
    // which are written after it.
    bool storedBeforeEvent;
};
// GoogleTest calls this to show a case by its name; the functions inside have no readable form.
void PrintTo(const SetterCase& c, std::ostream* out) { *out << c.name; }

class UserSettingsSetter : public UserSettingsTest, public ::testing::WithParamInterface<SetterCase> {
protected:
    void SetUp() override {
        UserSettingsTest::SetUp();
        PlayerPrefs::SetInt("sound", 1);
        PlayerPrefs::SetInt("music", 1);
        PlayerPrefs::SetFloat("sound_vol", 0.5f);
        PlayerPrefs::SetFloat("music_vol", 0.5f);
        // Comes after the writes, so that memory and store agree before a setter is called.
        UserSettings::ReadPrefs();
    }
};

TEST_P(UserSettingsSetter, ListenerSeesNewValueWhileStoreHoldsOldSwitchOrNewVolume) {
    const SetterCase& c = GetParam();
    int raised = 0;
    c.event().Subscribe([&] {
        ++raised;
        EXPECT_EQ(c.inMemory(), c.newValue);
        // Turning sound off, the listener finds 0 in memory and still 1 in the store; with the
        // sound volume it finds 0.3 in both.
        EXPECT_EQ(c.inStore(), c.storedBeforeEvent ? c.newValue : c.oldValue);
    });
    c.setNew();
    // Proves that the listener ran; without a call, the checks inside it would pass unnoticed.
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(c.inStore(), c.newValue);
}

TEST_P(UserSettingsSetter, SettingTheSameValueAgainStillRaisesAndWrites) {
    const SetterCase& c = GetParam();
    int raised = 0;
    c.event().Subscribe([&] { ++raised; });
    c.setNew();
    // Emptying the store between the two calls shows that the second one writes again: a setter
    // that skipped an unchanged value would leave the key missing.
    PlayerPrefs::DeleteAll();
    c.setNew();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(c.inStore(), c.newValue);
}

// A missing key reads as -1, which no case expects, so it cannot be mistaken for a switch saved as
// 0.
float StoredSwitch(const char* key) { return static_cast<float>(PlayerPrefs::GetInt(key, -1)); }
float StoredVolume(const char* key) { return PlayerPrefs::GetFloat(key, -1); }

// In each case the new value differs from the old one, so a setter that did nothing could not
// pass. The names become part of the test names, which may hold only letters, digits and
// underscores and must not repeat.
INSTANTIATE_TEST_SUITE_P(
    Setters, UserSettingsSetter,
    ::testing::Values(SetterCase{"SoundEnabled", UserSettings::SoundChanged,
                                 [] { UserSettings::SetSoundEnabled(false); },
                                 [] { return UserSettings::SoundEnabled() ? 1.0f : 0.0f; },
                                 [] { return StoredSwitch("sound"); }, 1, 0, false},
                      SetterCase{"MusicEnabled", UserSettings::MusicChanged,
                                 [] { UserSettings::SetMusicEnabled(false); },
                                 [] { return UserSettings::MusicEnabled() ? 1.0f : 0.0f; },
                                 [] { return StoredSwitch("music"); }, 1, 0, false},
                      SetterCase{"SoundVolume", UserSettings::SoundVolumeChanged,
                                 [] { UserSettings::SetSoundVolume(0.3f); }, UserSettings::SoundVolume,
                                 [] { return StoredVolume("sound_vol"); }, 0.5f, 0.3f, true},
                      SetterCase{"MusicVolume", UserSettings::MusicVolumeChanged,
                                 [] { UserSettings::SetMusicVolume(0.7f); }, UserSettings::MusicVolume,
                                 [] { return StoredVolume("music_vol"); }, 0.5f, 0.7f, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
