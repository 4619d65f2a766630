#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ShownCaptions.h"
#include "WindowTest.h"
#include "battle/DetectorTarget.h"
#include "battle/EnemyShip.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/system/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"
#include "shell/SpineCellPrice.h"
#include "shell/SpinerBih.h"
#include "support/AdDeviceScope.h"

namespace testing_support {
namespace {

using engine::GameObject;

constexpr const char* kStrip = "Canvas/Spinner/Panel/Roulette";
constexpr const char* kSpin = "Canvas/Spinner/Panel/Spin";

bool Alike(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) < 0.06f;
}

// The first and last column of the run of pixels on row `y` that have the colour found at `x`
// (the inside of a slot, or the gap between two).
std::pair<int, int> RunAround(const engine::FrameCapture& frame, int x, int y) {
    const engine::Color colour = frame.At(x, y);
    int left = x, right = x;
    while (left > 0 && Alike(frame.At(left - 1, y), colour)) --left;
    while (right + 1 < frame.width() && Alike(frame.At(right + 1, y), colour)) ++right;
    return {left, right};
}

// The game's own screens in a 1280x720 window: each widget is drawn in its screen rectangle.
class GameScreens : public WindowTest {
protected:
    // What changes when the widget is hidden: the share of its rectangle (what the widget itself
    // draws there: a round sprite leaves its corners) and the share of the screen outside it, a
    // few pixels off its edges (none: it draws nowhere else).
    struct Drawn {
        double inside = 0, outside = 0;
    };
    // The frame as it stands and the frame without the widget; none without the widget.
    struct ShownAndHidden {
        std::optional<engine::FrameCapture> shown, hidden;
    };
    ShownAndHidden CaptureWithAndWithout(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        EXPECT_TRUE(object) << path;
        if (!object) return {};
        ShownAndHidden frames{Capture(), {}};
        object->SetActive(false);
        frames.hidden = Capture();
        object->SetActive(true);
        return frames;
    }
    Drawn DrawnOf(const std::string& path) {
        const auto rect = RectOf(path);
        const auto [shownFrame, hiddenFrame] = CaptureWithAndWithout(path);
        if (!shownFrame) return {};
        const engine::FrameCapture &shown = *shownFrame, &hidden = *hiddenFrame;
        constexpr float kEdge = 2;
        int inside = 0, outside = 0, all = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const bool changed = !(shown.At(x, y) == hidden.At(x, y));
                const engine::Vector2 p{float(x) + 0.5f, float(y) + 0.5f};
                if (rect.Contains(p)) {
                    inside += changed;
                    ++all;
                } else if (!engine::RectTransform::ScreenRect{rect.min - engine::Vector2{kEdge, kEdge},
                                                              rect.max + engine::Vector2{kEdge, kEdge}}
                                .Contains(p)) {
                    outside += changed;
                }
            }
        const double screen = double(shown.width()) * shown.height();
        return {all ? double(inside) / all : 0, outside / screen};
    }
    // The widget draws in its rectangle and only there, a good part of it (a text: its letters),
    // and a finger at its centre presses what is drawn there.
    void ExpectDrawnWhereTapped(const std::string& path, double share = 0.2, bool tapped = true) {
        const Drawn drawn = DrawnOf(path);
        EXPECT_GT(drawn.inside, share) << path;
        EXPECT_EQ(drawn.outside, 0) << path;
        if (tapped) {
            EXPECT_EQ(engine::EventSystem::ReceiverAt(RectOf(path).center()), GameObject::Find(path)) << path;
        }
    }
    // Which pixels of `rect` the widget draws itself (row by row): those that change when it is
    // hidden.
    std::vector<bool> PixelsDrawnBy(const std::string& path, const engine::RectTransform::ScreenRect& rect) {
        const auto [shown, hidden] = CaptureWithAndWithout(path);
        std::vector<bool> drawn;
        for (int y = int(rect.min.y); y < int(rect.max.y); ++y)
            for (int x = int(rect.min.x); x < int(rect.max.x); ++x)
                drawn.push_back(shown && !(shown->At(x, y) == hidden->At(x, y)));
        return drawn;
    }
    static double ShareOf(const std::vector<bool>& pixels) {
        return pixels.empty() ? 0 : double(std::count(pixels.begin(), pixels.end(), true)) / pixels.size();
    }
    static double ShareChanged(const engine::FrameCapture& a, const engine::FrameCapture& b,
                               const engine::RectTransform::ScreenRect& rect) {
        int changed = 0, all = 0;
        for (int y = int(rect.min.y); y < int(rect.max.y); ++y)
            for (int x = int(rect.min.x); x < int(rect.max.x); ++x, ++all)
                changed += !(a.At(x, y) == b.At(x, y));
        return all ? double(changed) / all : 0;
    }
    void IntoBattle() {
        ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
        ASSERT_TRUE(engine::UI::Click("Canvas/Play"));
        ASSERT_TRUE(StepUntil([] { return InScene("loading"); }));
        engine->StepFrames(1);  // its caption is translated in its first frame
        ASSERT_TRUE(InScene("loading"));
        ExpectDrawnWhereTapped("Canvas/Caption", 0.02, false);
        ASSERT_TRUE(StepUntil([] { return InScene("Loca_1") && !EnemyShip::S().listTEnemyShips.empty(); }));
        engine->StepFrames(2);
    }
    // The app started afresh in a window in `language`, its menu clear.
    void OpenMenuIn(engine::SystemLanguage language) {
        ASSERT_TRUE(OpenWindow());
        engine::Application::Facts().systemLanguage = language;
        scenes::InstallGame();
        engine->Boot(0);
        ASSERT_TRUE(ReachMenu());
        PutAwayWhatCoversTheMenu();
    }
    // The frame drawn with those graphics switched off.
    engine::FrameCapture CaptureWithout(const std::vector<engine::Graphic*>& graphics) {
        for (engine::Graphic* graphic : graphics) graphic->SetEnabled(false);
        engine::FrameCapture frame = Capture();
        for (engine::Graphic* graphic : graphics) graphic->SetEnabled(true);
        return frame;
    }
    // What the wheel's cells draw (what changes when they are hidden) lies inside the strip.
    void ExpectTheCellsShownOnlyInTheStrip(const SpinerBih& wheel, const std::string& when) {
        const auto strip = RectOf(kStrip);
        const engine::FrameCapture shown = Capture();
        for (const auto& cell : wheel.listRect) cell->gameObject().SetActive(false);
        const engine::FrameCapture hidden = Capture();
        for (const auto& cell : wheel.listRect) cell->gameObject().SetActive(true);
        int inside = 0, outside = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!(shown.At(x, y) == hidden.At(x, y)))
                    ++(strip.Contains({float(x) + 0.5f, float(y) + 0.5f}) ? inside : outside);
        EXPECT_GT(inside, 0) << when;
        EXPECT_EQ(outside, 0) << when << ": pixels of the cells beyond the strip";
    }
    // The daily bonus's panel opens at the first start of the day, the offer windows a second
    // after the menu, and the offers' input block stands over the whole menu until then.
    static void PutAwayWhatCoversTheMenu() {
        for (const char* over : {"Canvas/DailyBonus", "OfferWindows", "OfferBlock"})
            GameObject::Find(over)->SetActive(false);
    }
};

TEST_F(GameScreens, TheMenuLoadingBattleAndResultDrawTheirWidgetsWhereTheyAreTapped) {
    AdDeviceScope noAds("none");
    StartAppInWindow();
    ASSERT_TRUE(ReachMenu());
    PutAwayWhatCoversTheMenu();
    ExpectDrawnWhereTapped("Canvas/Play");
    ExpectDrawnWhereTapped("Canvas/Money", 0.2, false);
    ExpectDrawnWhereTapped("Canvas/Title", 0.02, false);
    IntoBattle();
    ExpectDrawnWhereTapped("Canvas/Wheel");
    // The fire button shows once an enemy is near enough.
    DetectorTarget::S().OnEnemyNearEnough.Raise(EnemyShip::S().listTEnemyShips.front());
    ExpectDrawnWhereTapped("Canvas/Fire");
    EnemyShip::S().actioDrown.Raise();
    ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Result/Win"); }));
    engine->StepFrames(2);  // its texts are translated as they show
    for (const char* path : {"Canvas/Result/Next", "Canvas/Result/DoubleGold"}) ExpectDrawnWhereTapped(path);
    ExpectDrawnWhereTapped("Canvas/Result/Win", 0.02, false);
}

// The result stands on its panel, and each of its counters has a caption beside it, written in
// the device's language.
TEST_F(GameScreens, TheResultsCountersHaveCaptionsOnItsPanelInTheDevicesLanguage) {
    AdDeviceScope noAds("none");
    const char* const counters[] = {"Experience", "LastHits",     "Damage",   "AllExperience",
                                    "Gold",       "LevelCurrent", "LevelNext"};
    std::vector<std::vector<std::vector<bool>>> lettersByLanguage;
    for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Russian}) {
        ASSERT_NO_FATAL_FAILURE(OpenMenuIn(language));
        IntoBattle();
        EnemyShip::S().actioDrown.Raise();
        ASSERT_TRUE(StepUntil([] { return Shows("Canvas/Result/Win"); }));
        engine->StepFrames(2);                               // its texts are translated as they show
        GameObject::Find("OfferWindows")->SetActive(false);  // the result's placement
        auto& letters = lettersByLanguage.emplace_back();
        for (const char* counter : counters) {
            const std::string caption = std::string("Canvas/Result/") + counter + "/Caption";
            const auto rect = RectOf(caption);
            letters.push_back(PixelsDrawnBy(caption, rect));
            EXPECT_GT(ShareOf(letters.back()), 0.02) << caption << ": its letters on the panel";
            EXPECT_GT(ShareOf(PixelsDrawnBy("Canvas/Result/Panel", rect)), 0.5)
                << caption << ": the panel behind it";
        }
    }
    for (std::size_t i = 0; i < std::size(counters); ++i) {
        const auto &english = lettersByLanguage[0][i], &russian = lettersByLanguage[1][i];
        ASSERT_EQ(english.size(), russian.size());
        std::vector<bool> differing(english.size());
        for (std::size_t p = 0; p < english.size(); ++p) differing[p] = english[p] != russian[p];
        EXPECT_GT(ShareOf(differing), 0.02) << counters[i] << ": the Russian caption is its own";
    }
}

// A second after the menu, while the offers' input block is up, the starter offer opens over the
// daily bonus panel: nothing of that panel reads through it, and the block's dim lies under it.
TEST_F(GameScreens, TheStarterOfferHidesTheDailyPanelUnderItAndStandsOverTheInputBlock) {
    StartAppInWindow();
    ASSERT_TRUE(ReachMenu());
    const std::string offer = "OfferWindows/StarterPackOffer", amount = "Canvas/DailyBonus/Panel/Amount";
    ASSERT_TRUE(StepUntil([&] { return Shows(offer) && Shows(amount) && Shows("OfferBlock/View"); }, 120));
    engine->StepFrames(2);  // the daily panel's caption is translated as it shows
    const auto window = RectOf(offer);
    for (const std::string& path : {amount, std::string("Canvas/DailyBonus/Panel/Caption")}) {
        const auto rect = RectOf(path);
        ASSERT_TRUE(window.Contains(rect.min) && window.Contains(rect.max)) << path;
        EXPECT_EQ(ShareOf(PixelsDrawnBy(path, rect)), 0) << path << " reads through the offer";
        EXPECT_EQ(ShareOf(PixelsDrawnBy("OfferBlock/View", rect)), 0) << "the block's dim over the offer";
    }
}

// The day's free spin: nothing of the strip's cells shows beyond the strip while it races or once
// it has stopped; then the won cell's slot stands centred under the pointer, and every prize in
// sight stands inside a slot of its own (the slots as drawn without the prizes and their prices).
TEST_F(GameScreens, ThePrizeWheelsCellsCarryTheirSlotsAndShowOnlyInsideTheStrip) {
    AdDeviceScope noAds("none");
    StartAppInWindow();
    ASSERT_TRUE(ReachMenu());
    PutAwayWhatCoversTheMenu();
    engine::UI::FindButton("Canvas/PrizeWheel")->interactable = true;  // as a ready video makes it
    ASSERT_TRUE(engine::UI::Click("Canvas/PrizeWheel"));
    ASSERT_TRUE(StepUntil([] { return CanPress(kSpin); }));
    const SpinerBih& wheel = *GameObject::Find("Canvas/Spinner")->GetComponent<SpinerBih>();
    ASSERT_TRUE(engine::UI::Click(kSpin));
    for (int frame = 0; wheel.intSpin == SpinerBih::kRacing; frame += 100) {
        ExpectTheCellsShownOnlyInTheStrip(wheel, "racing, frame " + std::to_string(frame));
        engine->StepFrames(100);
    }
    ASSERT_TRUE(StepUntil(
        [&] { return GameObject::Find(kSpin)->GetComponent<engine::Image>()->sprite == wheel.sprCollect; }));
    ExpectTheCellsShownOnlyInTheStrip(wheel, "stopped");

    std::vector<engine::Graphic*> prizes;
    for (const auto& cell : wheel.listRect) {
        const auto* price = cell->GetComponent<SpineCellPrice>();
        prizes.push_back(price->image.Get());
        prizes.push_back(price->text.Get());
    }
    const engine::FrameCapture shown = Capture(), slots = CaptureWithout(prizes);
    const auto strip = RectOf(kStrip);
    const int row = int(strip.center().y);
    const float cellWidth =
        wheel.listRect.front()->ShownRectangle().max.x - wheel.listRect.front()->ShownRectangle().min.x;
    const float pointer = RectOf("Canvas/Spinner/Panel/Pointer").center().x;
    const auto [left, right] = RunAround(slots, int(pointer), row);
    EXPECT_GT(right - left, 0.7f * cellWidth) << "a slot under the pointer, not the gap between two";
    EXPECT_NEAR((left + right + 1) / 2.0, pointer, 4);

    int inSight = 0;
    for (const auto& cell : wheel.listRect) {
        const auto box = cell->ShownRectangle();
        if (!Inside(box, strip)) continue;
        ++inSight;
        const auto* price = cell->GetComponent<SpineCellPrice>();
        const engine::FrameCapture withoutPicture = CaptureWithout({price->image.Get()});
        int first = INT_MAX, last = -1;
        for (int y = int(box.min.y); y < int(box.max.y); ++y)
            for (int x = int(box.min.x); x < int(box.max.x); ++x)
                if (!(shown.At(x, y) == withoutPicture.At(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        const std::string prize =
            std::to_string(price->GetPrice()) + " at " + std::to_string(int(box.center().x));
        ASSERT_LE(first, last) << prize << ": its picture is drawn";
        const auto [slotLeft, slotRight] = RunAround(slots, (first + last) / 2, row);
        EXPECT_GT(slotRight - slotLeft, 0.7f * cellWidth) << prize << ": a slot, not a gap, behind it";
        EXPECT_LE(slotLeft, first + 1) << prize << ": its picture runs off its slot on the left";
        EXPECT_GE(slotRight, last - 1) << prize << ": its picture runs off its slot on the right";
    }
    EXPECT_GE(inSight, 6);
}

TEST_F(GameScreens, TheRussianMenuShowsItsOwnTextsInTheTextRectangles) {
    std::vector<engine::FrameCapture> menus;
    for (const auto language : {engine::SystemLanguage::English, engine::SystemLanguage::Russian}) {
        ASSERT_NO_FATAL_FAILURE(OpenMenuIn(language));
        menus.push_back(Capture());
    }
    const auto title = RectOf("Canvas/Title");
    EXPECT_GT(ShareChanged(menus[0], menus[1], title), 0.02);
    EXPECT_GT(ShareDiffering(menus[1], title, Sky()), 0.02);  // the Russian title has its letters
}

}  // namespace
}  // namespace testing_support
