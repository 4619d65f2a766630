/*
 * Checks the components that fit the interface to the screen: choosing a panel by aspect ratio,
 * taking proportions from a picture, tinting an image that has none, and squeezing a bar away from
 * a screen notch. Most inputs are public fields, so they have to be filled before the step or call
 * that makes the component act on them. Results are read from the objects and widgets themselves.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/AspectRatioHelper.h"
#include "foundation/AspectRatioVariations.h"
#include "foundation/FixIphoneX.h"
#include "foundation/MissingImageColor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/system/Application.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

class LayoutTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

struct Screen {
    int width, height;
    int shown;  // index of the panel left active
};

class AspectPanels : public LayoutTest, public ::testing::WithParamInterface<Screen> {};

// The ratio is width over height, and the smallest distance wins. 2000x1000 gives 2.0, which is
// 0.165 from 2.165 but 0.222 from 1.778, so index 2 shows. Portrait 1080x1920 gives 0.56, for
// which 1.333 is the nearest.
TEST_P(AspectPanels, OnlyThePanelNearestTheScreenRatioShows) {
    engine::Application::Facts().screenWidth = GetParam().width;
    engine::Application::Facts().screenHeight = GetParam().height;
    auto* variations = GameObject::Create("Frames")->AddComponent<AspectRatioVariations>();
    std::vector<GameObject*> panels;
    // The last two ratios are equal on purpose of the tie: index 2 must win and index 3 must be
    // hidden.
    for (float ratio : {1.333f, 1.778f, 2.165f, 2.165f}) {
        panels.push_back(GameObject::Create("Panel", &variations->transform()));
        variations->Configs.push_back({panels.back(), ratio});
    }
    panels[GetParam().shown == 0 ? 1 : 0]->SetActive(false);  // a hidden panel may be the one to show
    engine->Step(0.1);
    for (std::size_t i = 0; i < panels.size(); ++i)
        EXPECT_EQ(panels[i]->activeSelf(), static_cast<int>(i) == GetParam().shown) << i;
}

INSTANTIATE_TEST_SUITE_P(Ratios, AspectPanels,
                         ::testing::Values(Screen{1920, 1080, 1}, Screen{1024, 768, 0}, Screen{2436, 1125, 2},
                                           Screen{2000, 1000,
                                                  2},  // 2.0: nearer 2.165; of equal ones the first
                                           Screen{1080, 1920, 0}));

TEST_F(LayoutTest, AnImageKeepsItsPicturesProportionsAndOneWithoutAPictureGetsItsColour) {
    // Built as scene content: the components wake once their fields are set.
    auto make = [](const char* sprite, Vector2 size) {
        return engine::Instantiate(
            {"Picture", [=](GameObject& object) {
                 auto* image = object.AddComponent<engine::Image>();
                 // Both objects get the same picture size, so the sprite alone decides the
                 // different results below.
                 image->sprite = sprite;
                 image->spriteSize = size;
                 object.AddComponent<engine::AspectRatioFitter>()->aspectRatio = 0.5f;
                 object.AddComponent<AspectRatioHelper>();
                 object.AddComponent<MissingImageColor>()->color = {0.1f, 0.2f, 0.4f, 1};
             }});
    };
    GameObject* wide = make("wide", {300, 100});
    GameObject* missing = make("", {300, 100});
    // 300 / 100 = 3 replaces the 0.5 set on the fitter, while the image without a picture keeps
    // its 0.5.
    EXPECT_FLOAT_EQ(wide->GetComponent<engine::AspectRatioFitter>()->aspectRatio, 3);
    EXPECT_EQ(wide->GetComponent<engine::Image>()->color, engine::Color::White());
    EXPECT_FLOAT_EQ(missing->GetComponent<engine::AspectRatioFitter>()->aspectRatio, 0.5f);
    EXPECT_EQ(missing->GetComponent<engine::Image>()->color, (engine::Color{0.1f, 0.2f, 0.4f, 1}));
}

struct Shift {
    FixIphoneX::Offset::Orientation orientation;
    // The move expected of both corners, so the offset shifts the rectangle without changing its
    // size.
    Vector2 by;
};

class NotchFix : public LayoutTest, public ::testing::WithParamInterface<Shift> {};

// A size of 1000x100 puts the corners at (-500, -50) and (500, 50). Compression takes 60 off each
// end, giving -440 and 440, and then the offset moves both: for Left by -60, to -500 and 380. The
// height stays 100.
TEST_P(NotchFix, SqueezesAndShiftsTheRectangleAndPutsItBack) {
    auto* object = GameObject::Create("Bar");
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {1000, 100};
    auto* fix = object->AddComponent<FixIphoneX>();
    fix->rectTransform = rect;
    // The component brings its own list of three resolutions; nothing in the test fills it.
    ASSERT_EQ(fix->resolutions.size(), 3u);
    EXPECT_EQ(fix->resolutions[0].Width, 2436);
    EXPECT_EQ(fix->resolutions[2].Height, 1242);
    // The test screen does not count as one of the notched ones, so the fix is applied by a direct
    // call below.
    EXPECT_FALSE(FixIphoneX::isIphoneX());

    fix->typeFix.compression.isActive = true;
    fix->typeFix.offset = {true, GetParam().orientation, 60};
    fix->ApplyFix();
    EXPECT_EQ(rect->offsetMin(), Vector2(-440, -50) + GetParam().by);
    EXPECT_EQ(rect->offsetMax(), Vector2(440, 50) + GetParam().by);
    // Must undo both the squeeze and the shift, which needs the rectangle's values from before
    // ApplyFix.
    fix->ApplyDefaultResolution();
    EXPECT_EQ(rect->offsetMin(), Vector2(-500, -50));
    EXPECT_EQ(rect->sizeDelta, Vector2(1000, 100));
}

using Orientation = FixIphoneX::Offset::Orientation;
// The y axis points up, so Top is +60 and Down is -60.
INSTANTIATE_TEST_SUITE_P(Orientations, NotchFix,
                         ::testing::Values(Shift{Orientation::Left, {-60, 0}},
                                           Shift{Orientation::Right, {60, 0}},
                                           Shift{Orientation::Top, {0, 60}},
                                           Shift{Orientation::Down, {0, -60}}));

}  // namespace
