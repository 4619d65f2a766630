/*
 * Drives a carousel through swipes, calls, its timer and its toggles, and checks where the pages
 * stand and which is current. Build makes the strip and its pages and runs the frame in which the
 * carousel lays itself out; a test then acts, calls Settle to let the glide end, and reads
 * positions by page name. Page names stay fixed, while currentElementId is an index into the
 * remaining pages, so the two differ once a page is gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "shell/CarouselController.h"
#include "shell/CarouselElement.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::UI;
using engine::Vector2;

constexpr float W = 1920;  // the screen's width: full-screen pages are this wide

class CarouselTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // A carousel "Strip" of `pages` pages, built as scene content and left to build itself.
    void Build(int pages, const std::function<void(CarouselController&)>& configure = {}) {
        // The builder runs inside this call, so `carousel` is set when it returns. `configure` may
        // still change any setting, because the layout is only made at the end of the first frame.
        engine::Instantiate({"Strip", [&](GameObject& root) {
                                 root.AddComponent<engine::RectTransform>()->sizeDelta = {1000, 400};
                                 for (int i = 0; i < pages; ++i) {
                                     GameObject* page =
                                         GameObject::Create("Page" + std::to_string(i), &root.transform());
                                     page->AddComponent<engine::RectTransform>();
                                     page->AddComponent<CarouselElement>();
                                 }
                                 carousel = root.AddComponent<CarouselController>();
                                 carousel->TweenSpeed = 10;
                                 if (configure) configure(*carousel);
                             }});
        // Added before the first step so that the notice for the starting page is caught too;
        // `changes` therefore begins with 0.
        carousel->OnChangeElement.AddListener([this](int index) { changes.push_back(index); });
        engine->Step(1.0 / 60);  // it builds at the end of its first frame
    }
    // Looks the page up by its original number, so the page must still exist. The value is its
    // distance from the centre, negative to the left.
    float X(int page) const {
        return GameObject::Find("Strip(Clone)/Page" + std::to_string(page))
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.x;
    }
    // A finger drags across the strip by `dx` (and `dy`) in a few moves, then lifts.
    void Swipe(float dx, float dy = 0) {
        // The start point doesn't matter, only the offset. A swipe of -300 arrives as -75, -150,
        // -225 and -300 with a frame after each, so the carousel handles the drag while it is
        // under way.
        const Vector2 from{1000, 500};
        ASSERT_TRUE(UI::BeginDrag("Strip(Clone)", from));
        for (int i = 1; i <= 4; ++i) {
            UI::Drag("Strip(Clone)", from + Vector2{dx, dy} * (i / 4.0f));
            engine->Step(1.0 / 60);
        }
        UI::EndDrag("Strip(Clone)", from + Vector2{dx, dy});
    }
    // Two seconds is long enough for a glide to finish at the TweenSpeed set in Build.
    void Settle() { engine->StepSeconds(2); }

    CarouselController* carousel = nullptr;
    std::vector<int> changes;
};

TEST_F(CarouselTest, FiveFullScreenPagesStandAroundPageZeroInTheCentre) {
    Build(5);
    ASSERT_TRUE(carousel->isInit());
    // In a plain row pages 3 and 4 would stand at 3W and 4W. They are placed five pages lower, at
    // -2W and -W, so that page 0 has two neighbours on each side.
    const float expected[] = {0, W, 2 * W, -2 * W, -W};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(X(i), expected[i]) << i;
    // Just under half the strip's length of 5W, and beyond 2W, where the outermost resting pages
    // stand.
    EXPECT_FLOAT_EQ(carousel->respawnDistance(), 2.475f * W);
    EXPECT_EQ(carousel->currentElementId(), 0);
    EXPECT_EQ(changes, (std::vector<int>{0}));
}

// `page` is the page expected in the centre after the swipe, starting from page 0 of five.
struct SwipeCase {
    float dx, dy;
    CarouselOrientations orientation;
    int page;
};

class CarouselSwipe : public CarouselTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(CarouselSwipe, ASwipeOfAtLeastTheDragDeltaTurnsOnePageAndTheGlideCentresIt) {
    Build(5, [](CarouselController& c) { c.Orientation = GetParam().orientation; });
    Swipe(GetParam().dx, GetParam().dy);
    Settle();
    EXPECT_EQ(carousel->currentElementId(), GetParam().page);
    EXPECT_NEAR(X(GetParam().page), 0, 0.01f);
}

// The limit of 300 is inclusive, and 299 glides back. A negative swipe goes to the next page, and
// a positive one from page 0 wraps to page 4. These distances are far below half a page, so no
// neighbour becomes current during the drag and only the check at its end can turn the page.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, CarouselSwipe,
    ::testing::Values(SwipeCase{-299, 0, CarouselOrientations::Horizontal, 0},
                      SwipeCase{-300, 0, CarouselOrientations::Horizontal, 1},
                      SwipeCase{300, 0, CarouselOrientations::Horizontal, 4},
                      SwipeCase{299, 0, CarouselOrientations::Horizontal, 0},
                      // vertical: the pages still move along x; the swipe is measured in y
                      SwipeCase{-300, 0, CarouselOrientations::Vertical, 0},
                      SwipeCase{-100, -300, CarouselOrientations::Vertical, 1}));

TEST_F(CarouselTest, DraggingPastANeighboursCentreMakesItCurrentAndTheEndOnlyGlides) {
    Build(5);
    // 1152 of a 1920 page, so page 1 is already current before the finger lifts. The drag is also
    // longer than 300, and counting it again as a swipe would end on page 2.
    Swipe(-0.6f * W);
    EXPECT_EQ(carousel->currentElementId(), 1);
    Settle();
    EXPECT_EQ(carousel->currentElementId(), 1);  // no extra turn
    EXPECT_NEAR(X(1), 0, 0.01f);
    EXPECT_NEAR(X(0), -W, 0.01f);
}

TEST_F(CarouselTest, TurningFromTheLastPageWrapsToPageZeroAndPagesKeepWrappingAround) {
    Build(5);
    for (int i = 0; i < 4; ++i) {
        carousel->MoveToNextElement();
        Settle();
    }
    EXPECT_EQ(carousel->currentElementId(), 4);
    carousel->MoveToNextElement();
    Settle();
    EXPECT_EQ(carousel->currentElementId(), 0);
    EXPECT_NEAR(X(0), 0, 0.01f);
    // Pages left behind by the turns must have moved round to the other side; without that, page 1
    // would end at -4W when page 0 returns to the centre.
    for (int i = 1; i < 5; ++i) EXPECT_LE(std::abs(X(i)), 2 * W + 0.1f) << i;  // two pages each side
    carousel->MoveToPreviousElement();
    Settle();
    EXPECT_EQ(carousel->currentElementId(), 4);
}

// The drag is twice the swipe limit, yet the page must not move at all, which is why the position
// is read without settling. Hiding the last page leaves nothing to show, so the strip's own object
// is switched off.
TEST_F(CarouselTest, OnePageIgnoresDragsAndHidingItDeactivatesTheCarousel) {
    Build(1);
    Swipe(-600);
    EXPECT_FLOAT_EQ(X(0), 0);
    GameObject::Find("Strip(Clone)/Page0")->GetComponent<CarouselElement>()->Hide();
    EXPECT_FALSE(carousel->gameObject().activeSelf());
}

TEST_F(CarouselTest, CustomPagesTooFewToFillTheViewNeverWrap) {
    Build(2, [](CarouselController& c) {
        c.ElementsSize = SizeTypes::Custom;
        c.Size = {300, 400};
        c.Offset = 20;
    });
    EXPECT_FLOAT_EQ(X(0), 0);
    // The step between pages is the width plus the offset, 300 + 20.
    EXPECT_FLOAT_EQ(X(1), 320);  // no wrap: 1000 / (300 + 10) fits 3 pages
    carousel->MoveToNextElement();
    Settle();
    EXPECT_NEAR(X(1), 0, 0.01f);
    // Page 0 stays on the left; wrapped, it would stand at 320 on the other side.
    EXPECT_NEAR(X(0), -320, 0.01f);
}

// With the time scale at 0 only real time can move the timer and the glide. The waits of 1.9 and
// then 0.2 seconds fall on either side of AutoScrollTime.
TEST_F(CarouselTest, TheTimerTurnsPagesOnRealTimeEvenWhenTheGameIsPausedButNotWhilePaused) {
    Build(3, [](CarouselController& c) {
        c.IsAutoScroll = true;
        c.AutoScrollTime = 2;
    });
    engine::Time::SetTimeScale(0);
    engine->StepSeconds(1.9);
    EXPECT_EQ(carousel->currentElementId(), 0);
    engine->StepSeconds(0.2);
    EXPECT_EQ(carousel->currentElementId(), 1);
    // This wait is as long as AutoScrollTime itself, so page 1 stays current only because the
    // timer does not count during the glide.
    Settle();  // the glide, then the timer counts again
    carousel->Pause();
    engine->StepSeconds(5);
    EXPECT_EQ(carousel->currentElementId(), 1);
    carousel->Resume();
    engine->StepSeconds(2.1);
    EXPECT_EQ(carousel->currentElementId(), 2);
}

TEST_F(CarouselTest, TogglesShowAndPickThePageAndAHiddenPageTakesItsToggleAway) {
    GameObject* dots = GameObject::Create("Dots");
    auto* group = dots->AddComponent<engine::ToggleGroup>();
    Build(4, [group](CarouselController& c) {
        c.HasToggles = true;
        c.TogglesContainer = group;
        c.ToggleMoldkit = {"Dot", [](GameObject& root) {
                               // The name is taken from the sibling index when the toggle is built
                               // and doesn't change later. Dot3 still means the last page after
                               // another dot has gone.
                               root.SetName("Dot" + std::to_string(root.transform().GetSiblingIndex()));
                               root.AddComponent<engine::Toggle>();
                           }};
    });
    ASSERT_EQ(carousel->toggles().size(), 4u);
    EXPECT_TRUE(carousel->toggles()[0]->isOn());
    EXPECT_FALSE(carousel->toggles()[1]->isOn());

    ASSERT_TRUE(UI::Click("Dots/Dot2"));
    Settle();
    EXPECT_EQ(carousel->currentElementId(), 2);
    EXPECT_NEAR(X(2), 0, 0.01f);
    EXPECT_FALSE(carousel->toggles()[0]->isOn());

    // Page 1, left of the centre, goes: the pages on its left close the gap.
    const float before = X(0);
    // Hide takes effect at once, so the checks below need no step.
    GameObject::Find("Strip(Clone)/Page1")->GetComponent<CarouselElement>()->Hide();
    EXPECT_FLOAT_EQ(X(0), before + W);
    EXPECT_EQ(carousel->toggles().size(), 3u);
    EXPECT_EQ(carousel->pagesInOrder().size(), 3u);
    EXPECT_EQ(carousel->currentElementId(), 1);  // page 2 is now second in the page order
    EXPECT_NEAR(X(2), 0, 0.01f);
    ASSERT_TRUE(UI::Click("Dots/Dot3"));  // the last page's dot
    Settle();
    EXPECT_NEAR(X(3), 0, 0.01f);
}

TEST_F(CarouselTest, TheCentrePageGoingMakesItsNeighbourCurrent) {
    Build(3);
    // Destroying, unlike hiding, is followed by a frame before the carousel is checked. Pages 1
    // and 2 remain, so index 1 is page 2, which stood to the left of the centre and now glides
    // into it.
    engine::Destroy(GameObject::Find("Strip(Clone)/Page0"));
    engine->Step(1.0 / 60);
    EXPECT_EQ(carousel->pagesInOrder().size(), 2u);
    ASSERT_EQ(carousel->currentElementId(), 1);
    Settle();
    EXPECT_NEAR(X(2), 0, 0.01f);
}

}  // namespace
