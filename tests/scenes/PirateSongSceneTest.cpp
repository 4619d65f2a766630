#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "AppSceneTest.h"
#include "ads/Ad.h"
#include "battle/NGameMenu.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "support/AudioCapture.h"

namespace {

// How the battle comes to stand paused: by its pause button, or by an interstitial, which mutes
// the game at once and pauses the battle 0.1 s after it closes.
struct PauseCase {
    std::string name;
    bool byInterstitial;
};

std::ostream& operator<<(std::ostream& os, const PauseCase& c) { return os << c.name; }

// The whole app from its start-up scene into the battle, where the pirates sing 5 s in.
class PirateSongSceneTest : public AppSceneTest, public ::testing::WithParamInterface<PauseCase> {
protected:
    static engine::AudioSource& Song() {
        return *engine::GameObject::Find("PirateMusic")->GetComponent<engine::AudioSource>();
    }
};

TEST_P(PirateSongSceneTest, ThePausedSongIsSilentAndGoesOnFromWhereItWasAfterTheResume) {
    IntoBattle();
    ASSERT_TRUE(StepUntil([] { return Song().isPlaying() && Song().time() > 1; }, 600));
    const float heldAt = Song().time();
    const std::string clip = Song().clip->name();

    testing_support::AudioCapture capture;
    if (GetParam().byInterstitial) {
        Ad::Interstitial::Impression().Raise();
        engine->StepSeconds(1);
        Ad::Interstitial::Closed().Raise();
    } else {
        ASSERT_TRUE(engine::UI::Click("Canvas/Pause"));
    }
    ASSERT_TRUE(StepUntil([] { return NGameMenu::S().Instance->State() == NGameMenuState::Pause; }, 60));
    engine->StepSeconds(3);
    EXPECT_FALSE(Song().isPlaying());
    EXPECT_EQ(capture.PeakSince(capture.seconds() - 1), 0) << "silent while paused";

    ASSERT_TRUE(engine::UI::Click("Canvas/PausePanel/Resume"));
    ASSERT_TRUE(StepUntil([] { return UserSettings::SoundEnabled(); }, 60));  // 0.2 s after the resume
    engine->StepSeconds(0.5);
    ASSERT_TRUE(Song().isPlaying());
    EXPECT_EQ(Song().clip->name(), clip);
    EXPECT_NEAR(Song().time(), heldAt + 0.5f, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Pauses, PirateSongSceneTest,
                         ::testing::Values(PauseCase{"the_pause_button", false},
                                           PauseCase{"an_interstitial", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
