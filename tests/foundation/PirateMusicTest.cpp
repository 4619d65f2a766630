/*
 * Steps the engine through just over six minutes and checks when the pirate music plays and which
 * songs it may choose. The fixture starts the engine and reads the settings, because the 0.5
 * volume expected of a play comes from them. The test body then makes the component with as many
 * songs as its case gives, stops just before and just after three due times, and compares the
 * mixer's play records with the case's choices.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/PirateMusic.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioTestClips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

// The songs of the scene, "song 1" to "song N", and the ones a draw may give.
struct PirateCase {
    const char* name;
    int clips;
    std::set<std::string> choices;
};

// GoogleTest prints a failing case through this, so the report shows its name and not the bytes of
// the struct.
std::ostream& operator<<(std::ostream& out, const PirateCase& c) { return out << c.name; }

class PirateMusicTest : public testing_support::EngineTest, public ::testing::WithParamInterface<PirateCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        UserSettings::ReadPrefs();
    }
};

TEST_P(PirateMusicTest, PlaysAtFiveSecondsAndEveryThreeMinutesOneOfTheFirstFourSongs) {
    const PirateCase& c = GetParam();
    auto* object = engine::GameObject::Create("PirateMusic");
    object->AddComponent<engine::AudioSource>()->playOnAwake = false;
    auto* pirate = object->AddComponent<PirateMusic>();
    for (int i = 1; i <= c.clips; ++i) pirate->clips.push_back(LevelClip(2, 1, "song " + std::to_string(i)));

    constexpr double kStep = 1.0 / 20;
    engine->Step(kStep);  // its first frame
    const double started = engine::Time::realtimeSinceStartup();
    // Bound to the mixer's own list, so its size grows as the engine steps.
    const auto& plays = engine::AudioMixer::Get().plays();
    std::vector<std::size_t> counts;
    for (double until : {4.9, 5.1, 184.9, 185.1, 364.9, 365.1}) {
        // Worked out from the clock again for each stop, so that rounding to whole steps does not
        // add up over the run.
        engine->StepSeconds(started + until - engine::Time::realtimeSinceStartup(), kStep);
        counts.push_back(plays.size());
    }
    // Without songs the expected counts are six zeros, and the loop over the plays has nothing to
    // check.
    const std::size_t heard = c.choices.empty() ? 0 : 1;
    EXPECT_EQ(counts, (std::vector<std::size_t>{0, heard, heard, 2 * heard, 2 * heard, 3 * heard}));
    const std::vector<double> due{5, 185, 365};
    for (std::size_t i = 0; i < plays.size(); ++i) {
        EXPECT_TRUE(c.choices.count(plays[i].clip)) << plays[i].clip;
        // A play can start only on a frame, so one due at 5 s may come up to a step of 0.05 s
        // late.
        EXPECT_NEAR(plays[i].time - started, due[i], kStep + 1e-3);
        EXPECT_FLOAT_EQ(plays[i].volume, 0.5f);  // the sound-effects volume
    }
}

INSTANTIATE_TEST_SUITE_P(
    Songs, PirateMusicTest,
    ::testing::Values(PirateCase{"SixSongs", 6, {"song 1", "song 2", "song 3", "song 4"}},
                      PirateCase{"FourSongs", 4, {"song 1", "song 2", "song 3", "song 4"}},
                      PirateCase{"TwoSongs", 2, {"song 1", "song 2"}}, PirateCase{"OneSong", 1, {"song 1"}},
                      PirateCase{"NoSongs", 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
