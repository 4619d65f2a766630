/*
 * Checks how the sound player turns a name into a clip, how loud it plays it, and what becomes of
 * a positioned sound. The fixture starts the engine and adds a player; tests that run through a
 * table of cases do both again for each case, so that one case's plays are not counted in the
 * next. Plain effects are judged by the one-shots recorded, positioned ones by the audio source
 * that Play3D returns.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/CustomAudioSource.h"
#include "foundation/SoundPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/system/Application.h"
#include "support/EngineFixture.h"
#include "support/SoundEffects.h"

namespace {

using testing_support::OneShotNames;
using testing_support::OneShots;
using testing_support::PlayedSound;
using Names = std::set<std::string>;

class SoundPlayerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        player = testing_support::AddSoundPlayer();
    }
    // What many plays of one name chose.
    Names Chosen(const std::string& name, int plays = 60) {
        // The set folds repeats, leaving the clips that came up at least once. Enough plays are
        // needed for each candidate to turn up: with three even candidates, one given clip is
        // missed in 60 draws with a chance of (2/3)^60, about 3 in 100 billion.
        for (int i = 0; i < plays; ++i) player->Play(name, 1);
        const std::vector<std::string> names = OneShotNames();
        return {names.begin(), names.end()};
    }
    SoundPlayer* player = nullptr;
};

TEST_F(SoundPlayerTest, TheExactNameElseARandomClipContainingIt) {
    struct Case {
        std::string name;
        Names chosen;
    };
    // An exact match wins outright: "canon shoot" gives itself alone, while "shoot" is no clip's
    // whole name and draws from the two that contain it.
    const std::vector<Case> cases{
        {"canon shoot", {"canon shoot"}},
        {"shoot", {"canon shoot", "shoot from many canons"}},
        {"canon", {"canon shoot", "shoot from many canons"}},
        {"ship", {"damage to the ship", "ship crashes to something", "ship is destroyed"}},
        {"Coins", {}},  // case matters
        {"cannon", {}},
        {"",
         {"abordage", "bell of port", "bonus from the sea", "canon shoot", "click", "coins",
          "damage to the ship", "game loose", "ship crashes to something", "ship is destroyed",
          "shoot from many canons", "water splash"}},
    };
    for (const auto& c : cases) {
        StartEngine();
        player = testing_support::AddSoundPlayer();
        // The empty name is contained in all twelve clips, and 60 even draws would miss at least
        // one of them in roughly one run of fifteen; 400 make that negligible.
        EXPECT_EQ(Chosen(c.name, c.name.empty() ? 400 : 60), c.chosen) << '"' << c.name << '"';
        const std::string random = player->GetRandomSound(c.name);
        // An empty answer means that no clip fits, which has to agree with Play having played
        // nothing.
        EXPECT_EQ(random.empty(), c.chosen.empty());
        if (!random.empty()) {
            EXPECT_TRUE(c.chosen.count(random)) << random;
        }
    }
}

TEST_F(SoundPlayerTest, EffectsPlayAtTheSoundVolumeOnlyWhileSoundIsOn) {
    struct Case {
        bool soundOn;
        float soundVolume;
        float factor;
        std::vector<PlayedSound> played;
    };
    // The volume played is the setting times the factor, as in 0.8 * 0.5 = 0.4. A volume of zero
    // still records a play, at 0, whereas the switch turned off leaves no play at all.
    const std::vector<Case> cases{
        {true, 0.5f, 1, {{"coins", 0.5f}}},
        {true, 0.8f, 0.5f, {{"coins", 0.4f}}},
        {true, 0, 1, {{"coins", 0}}},
        {false, 0.5f, 1, {}},
    };
    for (const auto& c : cases) {
        StartEngine();
        player = testing_support::AddSoundPlayer();
        UserSettings::SetSoundEnabled(c.soundOn);
        UserSettings::SetSoundVolume(c.soundVolume);
        player->Play("coins", c.factor);
        EXPECT_EQ(OneShots(), c.played) << c.soundOn << " " << c.soundVolume << " " << c.factor;
    }
}

TEST_F(SoundPlayerTest, TheClickPlaysAtItsOwnVolumeAndTheNewestPlayerIsTheInstance) {
    player->ClickVolume = 0.4f;
    player->PlayClick();
    // The click's own 0.4 times the sound volume of 0.5.
    EXPECT_EQ(OneShots(), (std::vector<PlayedSound>{{"click", 0.2f}}));
    SoundPlayer* second = engine::GameObject::Create("Second")->AddComponent<SoundPlayer>();
    EXPECT_EQ(SoundPlayer::Instance(), second);
    // The second player was given no clips, yet the twelve are still found: the list outlives the
    // change of instance.
    EXPECT_EQ(SoundPlayer::S().sounds.size(), 12u);
}

TEST_F(SoundPlayerTest, APositionedSoundPlaysOnceAndRemovesItself) {
    engine::Application::Facts().developmentBuild = true;
    EXPECT_EQ(player->Play3D("coins", {1, 2, 3}), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "CustomSource not assigned!"));

    player->CustomSource = engine::Prefab{"Positioned", [](engine::GameObject& root) {
                                              root.AddComponent<engine::AudioSource>()->playOnAwake = false;
                                              root.AddComponent<CustomAudioSource>();
                                          }};
    EXPECT_EQ(player->Play3D("no such sound", {}), nullptr);
    engine::AudioSource* source = player->Play3D("coins", {1, 2, 3});
    ASSERT_NE(source, nullptr);
    // The reference turns false once the object is destroyed, which the raw source pointer cannot
    // show; after that the pointer must not be used.
    const engine::Ref<engine::GameObject> copy = &source->gameObject();
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{1, 2, 3}));
    engine->StepFrames(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->clip->name(), "coins");
    // Stops 0.9 s after the clip's end, when the copy is silent but still there; the 0.2 s that
    // follow carry it past the full second.
    engine->StepSeconds(source->clip->length() + 0.9);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(copy);
    engine->StepSeconds(0.2);
    EXPECT_FALSE(copy) << "gone a second after its clip";

    UserSettings::SetSoundEnabled(false);
    EXPECT_EQ(player->Play3D("coins", {}), nullptr);
}

}  // namespace
