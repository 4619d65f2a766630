#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "AppSceneTest.h"
#include "foundation/CustomMusicSource.h"
#include "foundation/MusicPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/CustomLevelLoader.h"
#include "support/AdDeviceScope.h"
#include "support/AudioCapture.h"

namespace {

using engine::SceneManager;

// What the player does after the menu is up; each way passes the facade's resume event.
struct ResumeCase {
    std::string name;
    std::function<void(class MusicSwitchedOffSceneTest&)> act;
};

std::ostream& operator<<(std::ostream& os, const ResumeCase& c) { return os << c.name; }

// The whole app with ads ready, on a store whose music and sound are switched off with their
// volumes kept and whose no-ads item is not owned, so that every scene change shows an
// interstitial; the mixer's output captured from the boot on.
class MusicSwitchedOffSceneTest : public AppSceneTest, public ::testing::WithParamInterface<ResumeCase> {
public:
    using AppSceneTest::Shows;
    using AppSceneTest::StepUntil;

    void StartEngine() override {
        AppSceneTest::StartEngine();
        engine::PlayerPrefs::SetInt("music", 0);
        engine::PlayerPrefs::SetFloat("music_vol", 0.5f);
        engine::PlayerPrefs::SetInt("sound", 0);
        engine::PlayerPrefs::SetInt("itemShopStatus_no_ads", 0);
        audio = std::make_unique<testing_support::AudioCapture>();
    }
    void TearDown() override {
        audio.reset();
        AppSceneTest::TearDown();
    }

    void InMenu() {
        ASSERT_TRUE(StepUntil([] { return InScene("menu") && CanPress("Canvas/Play"); }));
    }
    // Into a battle scene, resumed when an interstitial on the way paused it.
    void IntoScene(const std::string& name) {
        ASSERT_TRUE(StepUntil([&] { return InScene(name); }));
        engine->StepSeconds(2);
        if (Shows("Canvas/PausePanel/Resume")) Click("Canvas/PausePanel/Resume");
    }
    void Click(const std::string& path) {
        ASSERT_TRUE(engine::UI::Click(path)) << path;
        engine->StepSeconds(1);
    }
    static bool InScene(const std::string& name) { return SceneManager::GetActiveScene().name == name; }
    static CustomMusicSource* Track() {
        return MusicPlayer::S().Instance ? MusicPlayer::S().Instance->current_track.Get() : nullptr;
    }

    testing_support::AdDeviceScope adsReady{"ready"};
    std::unique_ptr<testing_support::AudioCapture> audio;
};

TEST_P(MusicSwitchedOffSceneTest, NoResumeBringsTheMusicBack) {
    ASSERT_NO_FATAL_FAILURE(InMenu());
    ASSERT_NO_FATAL_FAILURE(GetParam().act(*this));
    engine->StepSeconds(5);

    EXPECT_FALSE(UserSettings::MusicEnabled());
    ASSERT_NE(Track(), nullptr);
    EXPECT_TRUE(Track()->Wait);
    EXPECT_EQ(audio->PeakSince(0), 0.0f) << "over " << audio->seconds() << " s";
}

INSTANTIATE_TEST_SUITE_P(
    Resumes, MusicSwitchedOffSceneTest,
    ::testing::Values(
        ResumeCase{"interstitials_in_the_menu",
                   [](MusicSwitchedOffSceneTest& t) {
                       CustomLevelLoader::LoadLevel("menu");  // through the loading scene, back
                       ASSERT_TRUE(t.StepUntil([] { return MusicSwitchedOffSceneTest::InScene("loading"); }));
                       ASSERT_NO_FATAL_FAILURE(t.InMenu());
                   }},
        ResumeCase{"a_pause_in_the_battle",
                   [](MusicSwitchedOffSceneTest& t) {
                       t.Click("Canvas/Play");
                       ASSERT_NO_FATAL_FAILURE(t.IntoScene("Loca_1"));
                       t.Click("Canvas/Pause");
                       t.Click("Canvas/PausePanel/Resume");
                   }},
        ResumeCase{"the_port_shop",
                   [](MusicSwitchedOffSceneTest& t) {
                       SceneManager::LoadScene("Loca_2");
                       ASSERT_NO_FATAL_FAILURE(t.IntoScene("Loca_2"));
                       engine::GameObject::Find("Ship")->transform().SetPosition({0, 0, 400});  // the port
                       ASSERT_TRUE(t.StepUntil(
                           [] { return MusicSwitchedOffSceneTest::Shows("Canvas/IntoShop"); }, 10));
                       t.Click("Canvas/IntoShop");
                       t.Click("Canvas/ShopPanel/Back");
                   }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
