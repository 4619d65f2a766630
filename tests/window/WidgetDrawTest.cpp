#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "WindowTest.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/gui/GUI.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Widgets.h"
#include "platform/window/TextCache.h"

namespace testing_support {
namespace {

using engine::Color;
using engine::GameObject;

constexpr Color kRed{1, 0, 0, 1};

// Widgets on a screen-sized canvas of their own, drawn in a 1280x720 window.
class WidgetDraw : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_TRUE(OpenWindow());
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
    }
    // A widget of `size` pixels centred at `centre` (from the lower left).
    GameObject* Widget(const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                       GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, &(parent ? parent : canvas)->transform());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->anchoredPosition = centre;
        rect->sizeDelta = size;
        return object;
    }
    engine::Image* RedImage(const std::string& name, engine::Vector2 centre,
                            engine::Vector2 size = {200, 100}) {
        auto* image = Widget(name, centre, size)->AddComponent<engine::Image>();
        image->color = kRed;
        return image;
    }
    static float Distance(Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }
    GameObject* canvas = nullptr;
};

TEST_F(WidgetDraw, AnImageFillsItsRectangleOnlyAsFarAsItsFillAmountGoes) {
    struct Case {
        engine::ImageFillMethod method;
        engine::Vector2 filled, empty;  // points as fractions of the rectangle
    };
    const Case cases[] = {
        {engine::ImageFillMethod::Horizontal, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {engine::ImageFillMethod::Vertical, {0.5f, 0.25f}, {0.5f, 0.75f}},
        // Round from the bottom, clockwise: half of it is the left half.
        {engine::ImageFillMethod::Radial360, {0.25f, 0.5f}, {0.75f, 0.5f}},
    };
    for (const Case& c : cases) {
        engine::Image* image = RedImage("Bar", {400, 300});
        image->fillMethod = c.method;
        image->fillAmount = 0.5f;
        const engine::FrameCapture frame = Capture();
        const auto at = [&](engine::Vector2 f) {
            return frame.At(300 + int(200 * f.x), 250 + int(100 * f.y));
        };
        EXPECT_EQ(at(c.filled), kRed) << int(c.method);
        EXPECT_LT(Distance(at(c.empty), Sky()), 0.02f) << int(c.method);
        engine::Destroy(&image->gameObject());
        engine->StepFrames(1);
    }
}

TEST_F(WidgetDraw, ChildrenAndLaterSiblingsDrawOverAndCanvasGroupsFadeWhatIsUnderThem) {
    engine::Image* under = RedImage("Under", {400, 300});
    // In the middle of its parent: its anchors are fractions of the parent's rectangle.
    auto* over = Widget("Over", {100, 50}, {100, 50}, &under->gameObject())->AddComponent<engine::Image>();
    over->color = {0, 0, 1, 1};
    engine::Image* later = RedImage("Later", {800, 300});
    EXPECT_EQ(Capture().At(400, 300), (Color{0, 0, 1, 1}));

    auto* group = later->gameObject().AddComponent<engine::CanvasGroup>();
    group->alpha = 0.5f;
    const Color half = Capture().At(800, 300);
    EXPECT_NEAR(half.r, 0.5f + 0.5f * Sky().r, 0.02f);
    EXPECT_NEAR(half.b, 0.5f * Sky().b, 0.02f);
    later->color.a = 0;  // a faded-out image draws nothing
    EXPECT_LT(Distance(Capture().At(800, 300), Sky()), 0.02f);
    under->gameObject().SetActive(false);  // nor does an inactive one, nor its children
    EXPECT_LT(Distance(Capture().At(400, 300), Sky()), 0.02f);
}

TEST_F(WidgetDraw, WhatIsDrawnAtAPointIsWhatAFingerThereLandsOn) {
    // The fixture's canvas is kept across scenes; a scene's canvas made after it lies under it.
    GameObject* keptCanvas = canvas;
    engine::DontDestroyOnLoad(keptCanvas);
    canvas = GameObject::Create("SceneCanvas");
    canvas->AddComponent<engine::RectTransform>();
    RedImage("Under", {400, 300})->gameObject().AddComponent<engine::Button>();
    canvas = keptCanvas;
    auto* kept = RedImage("Kept", {400, 300});
    kept->color = {0, 0, 1, 1};
    kept->gameObject().AddComponent<engine::Button>();

    const engine::FrameCapture frame = Capture();
    struct Case {
        engine::Vector2 point;
        Color drawn;
        GameObject* tapped;
    };
    for (const Case& c :
         {Case{{400, 300}, {0, 0, 1, 1}, &kept->gameObject()}, Case{{700, 300}, Sky(), nullptr}}) {
        EXPECT_LT(Distance(frame.At(int(c.point.x), int(c.point.y)), c.drawn), 0.02f) << c.point.x;
        EXPECT_EQ(engine::EventSystem::ReceiverAt(c.point), c.tapped) << c.point.x;
    }
}

// A window from 320 to 480 across (its rectangle, 300 to 500, less its inset) over a child that
// runs from 200 to 600: the child shows and is tapped only inside it, the window's own image is
// whole, and what is drawn after the window is not cut.
TEST_F(WidgetDraw, AClipShowsItsChildrenOnlyInsideItsWindowAndFingersFindThemOnlyThere) {
    engine::Image* window = RedImage("Window", {400, 300});
    window->color = {0, 0, 1, 1};
    window->gameObject().AddComponent<engine::RectClip>()->inset = {20, 0};
    auto* child = Widget("Child", {100, 50}, {400, 40}, &window->gameObject())->AddComponent<engine::Image>();
    child->color = kRed;
    child->gameObject().AddComponent<engine::Button>();
    RedImage("Later", {800, 300});

    const engine::FrameCapture frame = Capture();
    struct Case {
        int x;
        Color drawn;
        GameObject* tapped;
    };
    for (const Case& c : {Case{400, kRed, &child->gameObject()}, Case{325, kRed, &child->gameObject()},
                          Case{315, {0, 0, 1, 1}, nullptr}, Case{250, Sky(), nullptr},
                          Case{550, Sky(), nullptr}, Case{800, kRed, nullptr}}) {
        EXPECT_LT(Distance(frame.At(c.x, 300), c.drawn), 0.02f) << c.x;
        EXPECT_EQ(engine::EventSystem::ReceiverAt({float(c.x), 300}), c.tapped) << c.x;
    }
}

TEST_F(WidgetDraw, ButtonsTogglesAndSlidersShowTheirState) {
    engine::Image* image = RedImage("Button", {200, 200});
    auto* button = image->gameObject().AddComponent<engine::Button>();
    const Color normal = Capture().At(200, 200);
    button->interactable = false;
    const Color disabled = Capture().At(200, 200);
    EXPECT_EQ(normal, kRed);
    EXPECT_LT(disabled.r, 0.9f);  // dimmed, half see-through

    auto* toggle = Widget("Toggle", {600, 200}, {100, 100})->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    const Color on = Capture().At(600, 200);
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_GT(Distance(on, Capture().At(600, 200)), 0.5f);

    auto* slider = Widget("Slider", {900, 200}, {200, 40})->AddComponent<engine::Slider>();
    slider->SetValueWithoutNotify(0.25f);
    const engine::FrameCapture quarter = Capture();
    slider->SetValueWithoutNotify(0.75f);
    const engine::FrameCapture threeQuarters = Capture();
    // Between a quarter and three quarters of the track the fill has come.
    EXPECT_GT(Distance(quarter.At(900, 200), threeQuarters.At(900, 200)), 0.3f);
    EXPECT_LT(Distance(quarter.At(815, 200), threeQuarters.At(815, 200)), 0.02f);
}

TEST_F(WidgetDraw, AMissingSpriteIsAPlainRectangleInTheWidgetsColourLoggedOnce) {
    RedImage("Ghost", {400, 300})->sprite = "no_such_sprite";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Capture().At(400, 300), kRed);
    int lines = 0;
    for (const auto& line : log->lines()) lines += line.text.find("no_such_sprite") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(WidgetDraw, ATextIsDrawnInItsRectangleAndRasterisedOnceHoweverOftenItIsDrawn) {
    auto* text = Widget("Caption", {640, 360}, {600, 100})->AddComponent<engine::Text>();
    text->text = "Sea battle";
    text->fontSize = 48;
    text->color = Color::White();
    text->alignment = engine::TextAlignment::MiddleCenter;
    const engine::FrameCapture first = Capture();
    const int rasterised = window->texts().rasterised();
    for (int i = 0; i < 5; ++i) Capture();
    EXPECT_EQ(window->texts().rasterised(), rasterised);
    EXPECT_GT(ShareDiffering(first, {{340, 310}, {940, 410}}, Sky()), 0.05);
    // Nothing of it outside its rectangle, even for a text too long for it.
    text->text = "A caption far too long for its rectangle, which is cut off at its edges and wrapped";
    const engine::FrameCapture cut = Capture();
    EXPECT_EQ(ShareDiffering(cut, {{0, 0}, {330, 720}}, Sky()), 0);
    EXPECT_EQ(ShareDiffering(cut, {{345, 415}, {1280, 720}}, Sky()), 0);
}

TEST_F(WidgetDraw, WithoutItsFontTheTextsAreLeftOutAndTheRestIsDrawn) {
    windowOptions.fontFile = "/no/such/font.ttf";
    windowOptions.boldFontFile = "/no/such/bold.ttf";
    ASSERT_TRUE(OpenWindow());
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    RedImage("Image", {400, 300});
    // A black text over the image, where it cannot be drawn.
    auto* caption = Widget("Caption", {400, 300}, {600, 100})->AddComponent<engine::Text>();
    caption->text = "Sea battle";
    caption->fontSize = 48;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ShareDiffering(Capture(), {{300, 250}, {500, 350}}, kRed), 0);
    EXPECT_EQ(log->Count("Window: cannot open the font /no/such/font.ttf (Couldn't open /no/such/font.ttf); "
                         "texts are not drawn"),
              1);
}

// Draws the immediate-mode controls of a debug menu.
class DebugPanel : public engine::Component {
public:
    void OnGUI() override {
        engine::GUI::Box({100, 50, 300, 200}, "Custom Code Debug Menu");
        engine::GUI::Button({500, 50, 200, 100}, "Back");
    }
};

TEST_F(WidgetDraw, TheGuiIsDrawnOverTheUiAtItsRectanglesCountedFromTheTop) {
    RedImage("UnderTheMenu", {250, 570}, {400, 300});
    GameObject::Create("Debug")->AddComponent<DebugPanel>();
    engine->StepFrames(1);
    const engine::FrameCapture frame = Capture();
    // The box covers 100..400 across and 50..250 down from the top: 470..670 from the bottom.
    EXPECT_GT(Distance(frame.At(250, 570), kRed), 0.3f);
    EXPECT_GT(ShareDiffering(frame, {{500, 570}, {700, 670}}, Sky()), 0.9);
    EXPECT_LT(Distance(frame.At(600, 450), Sky()), 0.02f);
}

}  // namespace
}  // namespace testing_support
