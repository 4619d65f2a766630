/*
 * Checks the displays of health and shield: the screen panel's two fill images, the bar made of
 * cells, and the canvas and panel that follow the ship. The tests build each display from bare
 * objects, since no ship or battle scene is needed. Values reach the panel through its static
 * event and the bar through a direct call, while the canvas and the panel over the ship are placed
 * by running frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/CanvasHP_Shild.h"
#include "battle/HealsBar.h"
#include "battle/MovePanelToPlayer.h"
#include "battle/PanelHealthController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class HealthDisplayTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    static engine::Image* NewImage(const char* name, GameObject& parent) {
        return GameObject::Create(name, &parent.transform())->AddComponent<engine::Image>();
    }
};

TEST_F(HealthDisplayTest, PanelStartsFullAndShowsTheFractionsWithinZeroToOne) {
    GameObject* root = GameObject::Create("PanelHealth");
    auto* panel = root->AddComponent<PanelHealthController>();
    panel->imScaleHealsUsual = NewImage("Health", *root);
    panel->imScaleShildUsual = NewImage("Shield", *root);
    // A fill of 0.3 shows that the 1 read after the first frame was set by the panel and was not
    // there from the start.
    panel->imScaleHealsUsual->fillAmount = 0.3f;
    panel->imScaleShildUsual->fillAmount = 0.3f;
    engine->StepFrames(1);
    EXPECT_FLOAT_EQ(panel->imScaleHealsUsual->fillAmount, 1);
    EXPECT_FLOAT_EQ(panel->imScaleShildUsual->fillAmount, 1);

    // The shield can fall below 0 in battle, so the panel has to limit the fraction itself: -0.2
    // shows as 0.
    PanelHealthController::S().OnNewValue.Raise(0.7f, -0.2f);
    EXPECT_FLOAT_EQ(panel->imScaleHealsUsual->fillAmount, 0.7f);
    EXPECT_FLOAT_EQ(panel->imScaleShildUsual->fillAmount, 0);

    // The event is reached through S() and outlives the panel, so the panel must take its handler
    // off when it is destroyed.
    engine::Destroy(root);
    engine->StepFrames(1);
    EXPECT_FALSE(PanelHealthController::S().OnNewValue.HasHandlers());
}

TEST_F(HealthDisplayTest, SegmentedBarDrainsFromItsFirstCell) {
    struct Case {
        float fraction;
        std::vector<float> fills;
        int iter;
    };
    // Each of the four cells stands for 0.25. A fraction of 0.625 is 2.5 cells: the last two are
    // full, cell 1 is half full and cell 0 is empty, and iter is the index of the cell being
    // drained. 0.1 is 0.4 of a cell, left in cell 3.
    const Case cases[] = {
        {1, {1, 1, 1, 1}, 0},  // the remainder 0 of the first cell counts as full
        {0.625f, {0, 0.5f, 1, 1}, 1},
        {0.1f, {0, 0, 0, 0.4f}, 3},
    };
    // The cells are added in the template, so they are there when the instance works out its
    // price, 1 / 4, before any frame has run.
    const engine::Prefab barTemplate{"Bar", [](GameObject& root) {
                                         auto* cells = root.AddComponent<HealsBar>();
                                         for (int i = 0; i < 4; ++i)
                                             cells->imCells.emplace_back(NewImage("Cell", root));
                                     }};
    auto* bar = engine::Instantiate(barTemplate)->GetComponent<HealsBar>();
    ASSERT_FLOAT_EQ(bar->price, 0.25f);
    // All cases use the same bar, so each call must also empty the cells that the call before left
    // filled.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        bar->SetValue(c.fraction);
        EXPECT_EQ(bar->iter, c.iter);
        for (std::size_t i = 0; i < c.fills.size(); ++i)
            EXPECT_NEAR(bar->imCells[i]->fillAmount, c.fills[i], 1e-5f) << i;
    }
}

TEST_F(HealthDisplayTest, ShipCanvasFacesTheCameraAndTheScreenPanelHoversOverIt) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 30, -60});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    GameObject* canvas = GameObject::Create("CanvasHP_Shild");
    canvas->transform().SetPosition({10, 5, 20});
    canvas->AddComponent<CanvasHP_Shild>();
    // On a screen canvas laid out in design units of half a pixel: it moves in those units.
    GameObject* screenCanvas = GameObject::Create("Canvas");
    screenCanvas->AddComponent<engine::RectTransform>();
    // With two design units to a pixel, a panel that took the pixel position for design units
    // would land in the wrong place.
    screenCanvas->AddComponent<engine::UIRoot>()->manualHeight = 2 * engine::Screen::height();
    GameObject* panel = GameObject::Create("PanelOverShip", &screenCanvas->transform());
    auto* rect = panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<MovePanelToPlayer>();
    engine->StepFrames(3);

    // From the canvas to the camera is (0, 30, -60) - (10, 5, 20) = (-10, 25, -80); the height is
    // dropped, so the canvas turns but does not tilt.
    EXPECT_EQ(canvas->transform().forward(), Vector3(-10, 0, -80).Normalized());
    const Vector3 screen = camera->WorldToScreenPoint(canvas->transform().position());
    EXPECT_NEAR(rect->ScreenPosition().x, screen.x, 1e-3f);
    EXPECT_NEAR(rect->ScreenPosition().y, screen.y, 1e-3f);
}

}  // namespace
