/*
 * Checks single widgets: when a button can be pressed, when values are announced, how alpha
 * spreads, how long a key press lasts and where a rectangle lies on the screen. The fixture gives
 * each test a canvas with one button, whose listener counts presses in a shared counter. Most
 * tests call the widgets directly; only the key test steps the engine itself, because key states
 * change from frame to frame.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/UI.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class WidgetsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        canvas = GameObject::Create("Canvas");
        auto* play = GameObject::Create("Play", &canvas->transform());
        button = play->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(WidgetsTest, AButtonIsPressedByPathOnlyWhenItCanBe) {
    EXPECT_TRUE(UI::Click("Canvas/Play"));
    EXPECT_FALSE(UI::Click("Canvas/Missing"));
    // Three things block the press in turn: the button's own flag, a group on its parent and an
    // inactive parent. The first two are put back before the next is tried, so each refusal has a
    // single cause, and the count stays at the one click made before.
    button->interactable = false;
    EXPECT_FALSE(UI::Click("Canvas/Play"));
    button->interactable = true;
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    EXPECT_FALSE(UI::Click("Canvas/Play"));
    canvas->GetComponent<CanvasGroup>()->interactable = true;
    canvas->SetActive(false);
    EXPECT_FALSE(UI::Click("Canvas/Play"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ListenersCanBeRemovedOneByOneOrAll) {
    int other = 0;
    auto c = button->onClick.AddListener([&] { ++other; });
    // The first press reaches both listeners, the second only the one from SetUp and the third
    // none, which gives 2 and 1.
    button->Press();
    button->onClick.RemoveListener(c);
    button->Press();
    button->onClick.RemoveAllListeners();
    button->Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(other, 1);
}

TEST_F(WidgetsTest, ValueWidgetsNotifyOnlyOnChangeAndKeepTheirRange) {
    auto* o = GameObject::Create("widgets");
    auto* slider = o->AddComponent<Slider>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    slider->SetValue(0.25f);
    // The same value again, so no notice.
    slider->SetValue(0.25f);
    // The slider's range ends at 1 here, so 7 is brought down to 1 and the listener hears 1.
    slider->SetValue(7);
    // Changes the value without a notice, which is why 0.5 is missing from the list.
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);

    auto* toggle = o->AddComponent<Toggle>();
    std::vector<bool> states;
    toggle->onValueChanged.AddListener([&](bool on) { states.push_back(on); });
    // A new toggle is on, so the first press switches it off. Setting it to false after that
    // changes nothing and is not announced.
    toggle->Press();
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(states, (std::vector<bool>{false, true}));

    auto* field = o->AddComponent<InputField>();
    field->characterLimit = 4;
    std::string ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended = t; });
    // Typing cuts the text to the limit of four characters and also ends the edit, so the listener
    // gets the shortened text.
    field->Type("123456");
    EXPECT_EQ(ended, "1234");
}

// Texts and images are graphics: one call sets the alpha of a whole subtree, hidden parts too,
// and leaves the colours.
TEST_F(WidgetsTest, GraphicsTakeAnAlphaAcrossTheirChildren) {
    auto* label = canvas->transform().Find("Play")->gameObject().AddComponent<Text>();
    auto* hidden = GameObject::Create("Hidden", &canvas->transform());
    auto* image = hidden->AddComponent<Image>();
    image->color = {1, 0.5f, 0, 1};
    hidden->SetActive(false);
    // Not below the canvas, so it must keep its colour, alpha included.
    auto* outside = GameObject::Create("Outside")->AddComponent<Image>();

    Graphic::SetAlphaInChildren(*canvas, 0.7f);
    // The text was never given a colour: it starts out black, and only its alpha changes.
    EXPECT_EQ(label->color, (Color{0, 0, 0, 0.7f}));
    EXPECT_EQ(image->color, (Color{1, 0.5f, 0, 0.7f}));
    EXPECT_EQ(outside->color, Color::White());
}

TEST_F(WidgetsTest, AKeyPressedCountsForExactlyTheNextFrame) {
    Input::PressKey(KeyCode::Escape);
    // The press waits for the next step, so it does not show yet.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    engine->Step(0.01);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // The key is released by itself one frame after it went down: this frame reports it as up, and
    // the next reports nothing.
    engine->Step(0.01);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    engine->Step(0.01);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

// A widget's rectangle on a 1920x1080 screen: point and stretched anchors, a pivot off centre,
// a UI root whose design height is twice the screen's (each unit half a pixel), and anchors in a
// parent widget. Its screen position is its pivot's point in that rectangle, where it is drawn.
TEST_F(WidgetsTest, AWidgetsScreenRectangleFollowsItsAnchorsPivotAndUiRoot) {
    Application::Facts().screenWidth = 1920;
    Application::Facts().screenHeight = 1080;
    auto* root = GameObject::Create("Offers");
    root->AddComponent<UIRoot>()->manualHeight = 2160;
    auto* panel = GameObject::Create("Panel", &canvas->transform());
    panel->AddComponent<RectTransform>()->sizeDelta = {400, 200};  // (760, 440) to (1160, 640)
    // The values given to the RectTransform, in units of its parent, and the corners expected for
    // them in screen pixels.
    struct Case {
        const char* name;
        GameObject* parent;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        Vector2 min, max;
    };
    // "lower left pivot" hangs from the top left at (0, 1080), so its offset (10, -110) puts the
    // pivot at (10, 970). "stretched" spans the width of 1920 less 40, which is 1880 around 960,
    // or 20 to 1900. Under the UI root 400 by 200 units become 200 by 100 pixels and the offset of
    // 100 becomes 50, so it spans 860 to 1060 across and 50 to 150 up.
    const Case cases[] = {
        {"centre",
         canvas,
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {860, 490},
         {1060, 590}},
        {"lower left pivot", canvas, {0, 1}, {0, 1}, {0, 0}, {10, -110}, {100, 100}, {10, 970}, {110, 1070}},
        {"stretched", canvas, {0, 0}, {1, 0}, {0.5f, 0}, {0, 20}, {-40, 60}, {20, 20}, {1900, 80}},
        {"under a UI root",
         root,
         {0.5f, 0},
         {0.5f, 0},
         {0.5f, 0},
         {0, 100},
         {400, 200},
         {860, 50},
         {1060, 150}},
        {"in a corner of its parent",
         panel,
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 10},
         {50, 50},
         {770, 450},
         {820, 500}},
        {"stretched in its parent",
         panel,
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {770, 450},
         {1150, 630}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* rect = GameObject::Create(c.name, &c.parent->transform())->AddComponent<RectTransform>();
        rect->anchorMin = c.anchorMin;
        rect->anchorMax = c.anchorMax;
        rect->pivot = c.pivot;
        rect->anchoredPosition = c.position;
        rect->sizeDelta = c.size;
        const auto r = rect->ScreenRectangle();
        EXPECT_NEAR(r.min.x, c.min.x, 1e-3);
        EXPECT_NEAR(r.min.y, c.min.y, 1e-3);
        EXPECT_NEAR(r.max.x, c.max.x, 1e-3);
        EXPECT_NEAR(r.max.y, c.max.y, 1e-3);
        EXPECT_TRUE(r.Contains(r.center()));
        // One pixel past the upper corner on both axes is outside.
        EXPECT_FALSE(r.Contains(r.max + Vector2{1, 1}));
        const Vector2 at = rect->ScreenPosition();
        // The pivot is a fraction of the rectangle: "under a UI root" expects 860 + 200 * 0.5 =
        // 960 across and, with a pivot of 0, its lower edge at 50.
        EXPECT_NEAR(at.x, c.min.x + (c.max.x - c.min.x) * c.pivot.x, 1e-3);
        EXPECT_NEAR(at.y, c.min.y + (c.max.y - c.min.y) * c.pivot.y, 1e-3);
    }
    // A widget on a root object is a canvas: the screen, whatever its own size.
    auto* screen = GameObject::Create("Canvas2")->AddComponent<RectTransform>();
    EXPECT_EQ(screen->ScreenRectangle().max.x, 1920);
    EXPECT_EQ(screen->ScreenRectangle().max.y, 1080);
}

}  // namespace
