#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "ShownCaptions.h"
#include "WindowTest.h"
#include "battle/EnemyShip.h"
#include "foundation/TestCommands.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "platform/window/PresenterOptions.h"
#include "scenes/GameScenes.h"
#include "shell/MoneyBehaviour.h"

namespace testing_support {
namespace {

using engine::Box;
using engine::GameObject;
using engine::UI;

// A pixel or two of rounding either way.
constexpr float kSlack = 2;

bool Within(const std::string& path, const std::string& panel) {
    return path == panel || path.rfind(panel + "/", 0) == 0;
}

class TextsFit;

// A screen the player sees, how the player comes to it on a fresh store (or on the record
// `record` writes first), and the panel it shows, which nothing else may lie over. A window stands
// over another screen, which it may hide in part: only its own captions are checked. `beside` is
// what shows with the panel, standing outside it.
struct Screen {
    const char* name;
    std::function<void()> record;
    std::function<void(TextsFit&)> open;
    const char* panel;
    bool window = false;
    const char* beside = nullptr;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

struct ScreenSize {
    int width, height;
};

void PrintTo(const ScreenSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

using Case = std::tuple<Screen, engine::SystemLanguage, ScreenSize>;

// A record that opens every ship class and pays for any ship.
void OpenEveryClass() {
    engine::PlayerPrefs::SetInt("level", 10);
    engine::PlayerPrefs::SetInt("damage", 100000);
    engine::PlayerPrefs::SetInt("lastHits", 500);
    MoneyBehaviour::MoneyAmount(20000);
}

// The corvette upgraded beyond its last level in each parameter.
void UpgradeToTheTop() {
    for (const char* parameter : {"_Health", "_Speed", "_Damage"})
        engine::PlayerPrefs::SetInt(std::string("corvette") + parameter, 99);
}

// The app on the engine alone: the texts are measured with the window's font, which needs no
// display.
class TextsFit : public WindowTest, public ::testing::WithParamInterface<Case> {
public:
    // The day's bonus as it opens with the menu on a fresh store, the start-up offer closed.
    void ToDailyBonus() {
        ASSERT_TRUE(ReachMenu());
        engine->StepSeconds(1.5);  // the menu's offer comes a second after it opens
        CloseOffers();
        ASSERT_TRUE(Shows("Canvas/DailyBonus/Panel"));
    }
    // The menu as the player finds it once the first windows are dealt with.
    void ToMenu() {
        ASSERT_NO_FATAL_FAILURE(ToDailyBonus());
        ASSERT_TRUE(UI::Click("Canvas/DailyBonus/Panel"));
        ASSERT_TRUE(StepUntil([] { return !Shows("Canvas/DailyBonus/Panel"); }));
        engine->StepSeconds(5);  // the offers' input block lifts
    }
    void Click(const std::string& path, double settle = 1) {
        ASSERT_TRUE(StepUntil([&] { return CanPress(path); })) << path;
        ASSERT_TRUE(UI::Click(path)) << path;
        engine->StepSeconds(settle);
    }
    void ToMenuAndClick(const std::vector<std::string>& paths) {
        ASSERT_NO_FATAL_FAILURE(ToMenu());
        for (const std::string& path : paths) ASSERT_NO_FATAL_FAILURE(Click(path, 1.2));
    }
    void ToHelpPage(int page) {
        ASSERT_NO_FATAL_FAILURE(ToMenuAndClick({"Canvas/Help"}));
        for (int i = 1; i < page; ++i) ASSERT_NO_FATAL_FAILURE(Click("Canvas/HelpPanel/Next"));
    }
    // The wheel opened with the day's free spin, then its button pressed `presses` times: spin,
    // collect, continue.
    void ToWheel(int presses) {
        ASSERT_NO_FATAL_FAILURE(ToMenu());
        UI::FindButton("Canvas/PrizeWheel")->interactable = true;  // as a ready video makes it
        ASSERT_NO_FATAL_FAILURE(Click("Canvas/PrizeWheel", 2));
        for (int i = 0; i < presses; ++i) ASSERT_NO_FATAL_FAILURE(Click("Canvas/Spinner/Panel/Spin", 12));
    }
    // The free spin taken: the wheel's button opens its lock panel.
    void ToWheelLocked() {
        ASSERT_NO_FATAL_FAILURE(ToWheel(3));
        ASSERT_TRUE(StepUntil([] { return !Shows("Canvas/Spinner/Panel"); }));
        engine->StepSeconds(1);
        UI::FindButton("Canvas/PrizeWheel")->interactable = true;
        ASSERT_NO_FATAL_FAILURE(Click("Canvas/PrizeWheel"));
    }
    void ToNoConnectionAlert() {
        ASSERT_NO_FATAL_FAILURE(ToMenu());
        GameObject::Find("AlertView")->transform().Find("Window")->gameObject().SetActive(true);
        engine->StepFrames(2);
    }
    void ToLoading() {
        ASSERT_NO_FATAL_FAILURE(ToMenu());
        ASSERT_NO_FATAL_FAILURE(Click("Canvas/Play", 0));
        ASSERT_TRUE(StepUntil([] { return InScene("loading"); }));
        engine->StepFrames(2);  // its caption is translated in its first frame
    }
    void ToBattle(const std::string& scene) {
        ASSERT_NO_FATAL_FAILURE(ToMenu());
        engine::SceneManager::LoadScene(scene);
        ASSERT_TRUE(StepUntil([&] { return InScene(scene) && !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepSeconds(1);
        CloseOffers();
    }
    // The battle ended by `end`, its result up and the offer it brings closed.
    void ToResult(const std::string& scene, const std::function<void()>& end, const char* label) {
        ASSERT_NO_FATAL_FAILURE(ToBattle(scene));
        end();
        ASSERT_TRUE(StepUntil([&] { return Shows(label); }));
        engine->StepFrames(60);
        CloseOffers();
    }
    // The menu's first offer as it opens over the day's bonus on a fresh store.
    void ToStarterOffer() {
        ASSERT_TRUE(ReachMenu());
        ASSERT_TRUE(StepUntil([] { return Shows("OfferWindows/StarterPackOffer"); }));
        engine->StepFrames(2);  // its texts are translated as it shows
    }
};

std::string Quoted(const ShownCaption& caption) { return caption.path + " \"" + caption.text + "\""; }

// Its letters at the painter's size and wrap: within its box, no word broken across lines, and on
// what it is written on.
void ExpectWrittenWhole(const ShownCaption& caption) {
    const float width = caption.box.max.x - caption.box.min.x, height = caption.box.max.y - caption.box.min.y;
    EXPECT_LE(caption.size.width, width + kSlack) << Quoted(caption) << " is wider than its box";
    EXPECT_LE(caption.widestWord, width + kSlack) << Quoted(caption) << " has a word wider than its box";
    EXPECT_LE(caption.size.height, height + kSlack)
        << Quoted(caption) << " is taller than its box: " << caption.size.height << " > " << height;
    if (!caption.host.path.empty()) {
        EXPECT_TRUE(Inside(caption.extent, caption.host.box, kSlack))
            << Quoted(caption) << " runs off " << caption.host.path;
    }
}

// Clear of the picture drawn on the button it is written on (a ship beside its name).
void ExpectClearOfThePicture(const ShownCaption& caption) {
    const Box& picture = caption.host.picture;
    const Box both = Shared(caption.extent, picture);
    EXPECT_FALSE(both.max.x - both.min.x > kSlack && both.max.y - both.min.y > kSlack)
        << Quoted(caption) << " is written over the picture on " << caption.host.path;
}

// Not cut by the screen's edge: wholly on it or wholly off it, as a page waiting beside it.
void ExpectNotCutByTheScreen(const ShownCaption& caption) {
    const Box screen{
        {0, 0}, {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())}};
    const Box on = Shared(caption.extent, screen);
    const bool off = on.max.x <= on.min.x || on.max.y <= on.min.y;
    EXPECT_TRUE(off || Inside(caption.extent, screen, kSlack))
        << Quoted(caption) << " is cut by the screen's edge";
}

// Not cut by a picture laid over part of it: what lies over it hides it whole or not at all.
void ExpectNotCutUnder(const ShownCaptions& shown, const ShownCaption& caption) {
    for (const ShownImage& image : shown.Cutting(caption))
        ADD_FAILURE() << Quoted(caption) << " is cut under " << image.path;
}

bool Overlap(const Box& a, const Box& b) {
    const Box both = Shared(a, b);
    return both.max.x - both.min.x > kSlack && both.max.y - both.min.y > kSlack;
}

// No two captions in sight share pixels, but for a shadow: the same text a few pixels off.
void ExpectApart(const ShownCaptions& shown, const std::vector<const ShownCaption*>& captions) {
    for (std::size_t i = 0; i < captions.size(); ++i)
        for (std::size_t j = i + 1; j < captions.size(); ++j) {
            const ShownCaption &a = *captions[i], &b = *captions[j];
            if (!Overlap(a.extent, b.extent) || shown.Covered(a, Shared(a.extent, b.extent))) continue;
            const engine::Vector2 apart = a.extent.center() - b.extent.center();
            if (a.text == b.text && std::fabs(apart.x) < 4 && std::fabs(apart.y) < 4) continue;
            ADD_FAILURE() << Quoted(a) << " and " << Quoted(b) << " overlap";
        }
}

// The pictures of a panel that show on it lie on it whole: its buttons do not stick out past its
// edges (a page waiting beside it is wholly off it).
void ExpectPicturesOnThePanel(const ShownCaptions& shown, const Screen& screen) {
    const auto& images = shown.images();
    const auto panel = std::find_if(images.begin(), images.end(),
                                    [&](const ShownImage& image) { return image.path == screen.panel; });
    if (panel == images.end()) return;
    for (const ShownImage& image : images)
        if (image.path != screen.panel && Within(image.path, screen.panel) &&
            Overlap(image.box, panel->box)) {
            EXPECT_TRUE(Inside(image.box, panel->box, kSlack))
                << image.path << " sticks out of " << screen.panel;
        }
}

// Nothing from outside the panel is drawn over what it draws.
void ExpectNothingOver(const ShownCaptions& shown, const Screen& screen) {
    const auto inPanel = [&screen](const std::string& path) {
        return Within(path, screen.panel) || (screen.beside && Within(path, screen.beside));
    };
    struct Drawn {
        std::string what;
        Box box;
        int order;
        bool inPanel;
    };
    std::vector<Drawn> drawn;
    for (const ShownImage& image : shown.images())
        if (image.opaque || inPanel(image.path))
            drawn.push_back({image.path, image.box, image.order, inPanel(image.path)});
    for (const ShownCaption& caption : shown.captions())
        drawn.push_back({Quoted(caption), caption.extent, caption.order, inPanel(caption.path)});
    ASSERT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](const Drawn& d) { return d.inPanel; }))
        << screen.panel << " shows nothing";
    for (const Drawn& over : drawn) {
        if (over.inPanel) continue;
        const auto under = std::find_if(drawn.begin(), drawn.end(), [&](const Drawn& d) {
            return d.inPanel && d.order < over.order && Overlap(d.box, over.box);
        });
        if (under != drawn.end()) ADD_FAILURE() << over.what << " lies over " << under->what;
    }
}

// Each screen in each language at each size: every caption is written whole in its rectangle and
// on what it lies on, clear of the screen's edge, of the pictures over it and of the other
// captions, and nothing from elsewhere lies over the screen's panel.
TEST_P(TextsFit, EveryCaptionIsWrittenWholeInItsRectangleAndClearOfTheOthers) {
    const auto& [screen, language, size] = GetParam();
    StartEngine();
    engine::Application::Facts().screenWidth = size.width;
    engine::Application::Facts().screenHeight = size.height;
    engine::Application::Facts().systemLanguage = language;
    if (screen.record) screen.record();
    scenes::InstallGame();
    engine->Boot(0);
    ASSERT_NO_FATAL_FAILURE(screen.open(*this));

    const engine::PresenterOptions window;
    engine::TextRasteriser fonts(window.fontFile, window.boldFontFile);
    SpriteFaces sprites(std::string(NB_ASSETS_DIR) + "/Resources/Sprites");
    const ShownCaptions shown(fonts, sprites);
    std::vector<const ShownCaption*> checked;
    for (const ShownCaption& caption : shown.captions())
        if (!screen.window || Within(caption.path, screen.panel)) checked.push_back(&caption);
    ASSERT_FALSE(checked.empty());
    for (const ShownCaption* caption : checked) {
        ExpectWrittenWhole(*caption);
        ExpectClearOfThePicture(*caption);
        ExpectNotCutByTheScreen(*caption);
        ExpectNotCutUnder(shown, *caption);
    }
    ExpectApart(shown, checked);
    ExpectNothingOver(shown, screen);
    ExpectPicturesOnThePanel(shown, screen);
}

const Screen kScreens[] = {
    {"Menu", nullptr, [](TextsFit& t) { t.ToMenu(); }, "Canvas"},
    {"Settings", nullptr, [](TextsFit& t) { t.ToMenuAndClick({"Canvas/Settings"}); }, "Canvas/SettingsPanel"},
    {"SettingsSwitchedOff", nullptr,
     [](TextsFit& t) {
         t.ToMenuAndClick(
             {"Canvas/Settings", "Canvas/SettingsPanel/SoundEnabled", "Canvas/SettingsPanel/MusicEnabled"});
     },
     "Canvas/SettingsPanel"},
    {"Statistics", nullptr, [](TextsFit& t) { t.ToMenuAndClick({"Canvas/Statistics"}); },
     "Canvas/StatisticsPanel"},
    {"HelpPage1", nullptr, [](TextsFit& t) { t.ToHelpPage(1); }, "Canvas/HelpPanel"},
    {"HelpPage2", nullptr, [](TextsFit& t) { t.ToHelpPage(2); }, "Canvas/HelpPanel"},
    {"HelpPage3", nullptr, [](TextsFit& t) { t.ToHelpPage(3); }, "Canvas/HelpPanel"},
    {"HelpPage4", nullptr, [](TextsFit& t) { t.ToHelpPage(4); }, "Canvas/HelpPanel"},
    {"PrizeWheelLocked", nullptr, [](TextsFit& t) { t.ToWheelLocked(); }, "Canvas/PrizeWheelLock"},
    {"DailyBonus", nullptr, [](TextsFit& t) { t.ToDailyBonus(); }, "Canvas/DailyBonus/Panel"},
    {"Boosters", nullptr, [](TextsFit& t) { t.ToMenuAndClick({"Canvas/Boosters"}); },
     "Canvas/BoosterShop/Panel"},
    {"HangarCorvette", nullptr, [](TextsFit& t) { t.ToMenu(); }, "Canvas/OpenShipPanel"},
    {"HangarCorvetteAtTheTop", UpgradeToTheTop, [](TextsFit& t) { t.ToMenu(); }, "Canvas/OpenShipPanel"},
    {"HangarShoonerLocked", nullptr, [](TextsFit& t) { t.ToMenuAndClick({"Canvas/ShipButtons/Shooner"}); },
     "Canvas/LockPanel"},
    {"HangarShooner", OpenEveryClass, [](TextsFit& t) { t.ToMenuAndClick({"Canvas/ShipButtons/Shooner"}); },
     "Canvas/ShipPanel"},
    {"HangarDrakar", OpenEveryClass, [](TextsFit& t) { t.ToMenuAndClick({"Canvas/ShipButtons/Drakar"}); },
     "Canvas/ShipPanel"},
    {"HangarFrigate", OpenEveryClass, [](TextsFit& t) { t.ToMenuAndClick({"Canvas/ShipButtons/Frigate"}); },
     "Canvas/ShipPanel"},
    {"NoConnection", nullptr, [](TextsFit& t) { t.ToNoConnectionAlert(); }, "AlertView"},
    {"Loading", nullptr, [](TextsFit& t) { t.ToLoading(); }, "Canvas"},
    {"Battle", nullptr, [](TextsFit& t) { t.ToBattle("Loca_1"); }, "Canvas"},
    {"BattlePause", nullptr,
     [](TextsFit& t) {
         t.ToBattle("Loca_1");
         t.Click("Canvas/Pause");
     },
     "Canvas/PausePanel"},
    {"OlderBattle", nullptr, [](TextsFit& t) { t.ToBattle("Loca_2"); }, "Canvas"},
    {"BattleResultWon", nullptr,
     [](TextsFit& t) {
         t.ToResult(
             "Loca_1", [] { EnemyShip::S().actioDrown.Raise(); }, "Canvas/Result/Win");
     },
     "Canvas/Result", false, "Canvas/Menu"},
    {"OlderBattleResultLost", nullptr,
     [](TextsFit& t) {
         t.ToResult(
             "Loca_2", [] { GameObject::Find("TestCommands")->GetComponent<TestCommands>()->KillPlayer(); },
             "Canvas/Result/Loss");
     },
     "Canvas/Result", false, "Canvas/Menu"},
    {"StarterOffer", nullptr, [](TextsFit& t) { t.ToStarterOffer(); }, "OfferWindows", true},
    {"PrizeWheel", nullptr, [](TextsFit& t) { t.ToWheel(0); }, "Canvas/Spinner/Panel"},
    {"PrizeWheelCollect", nullptr, [](TextsFit& t) { t.ToWheel(1); }, "Canvas/Spinner/Panel"},
    {"PrizeWheelContinue", nullptr, [](TextsFit& t) { t.ToWheel(2); }, "Canvas/Spinner/Panel"},
};

const auto kLanguages = ::testing::Values(engine::SystemLanguage::English, engine::SystemLanguage::Russian);
// 16:9, 4:3 and a long phone's.
constexpr ScreenSize kEveryShape[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}};

std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    const auto& [screen, language, size] = info.param;
    return std::string(screen.name) + "_" + engine::SystemLanguageName(language) + "_" +
           std::to_string(size.width) + "x" + std::to_string(size.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, TextsFit,
                         ::testing::Combine(::testing::ValuesIn(kScreens), kLanguages,
                                            ::testing::ValuesIn(kEveryShape)),
                         NameOf);

}  // namespace
}  // namespace testing_support
