/*
 * Puts fingers on a fixed screen of widgets and compares what the listeners wrote to one shared
 * log. A test hands finger positions to Input and steps the engine, which routes them to the
 * widgets; the log then holds what was heard, in order. Positions are in pixels with y counted
 * from the bottom. Among siblings the later one lies on top, so the order of creation in SetUp
 * decides many of the results.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/gui/GUI.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

using Log = std::vector<std::string>;
// Where finger 0 is in each frame; nullopt: lifted.
using Path = std::vector<std::optional<Vector2>>;

// Writes each call as its kind, the x position and the change in x, cut to whole pixels, such as
// "drag 900 -100". Changes in y do not show. The log pointer must be set before the first drag, as
// Record uses it unchecked.
class DragRecorder : public Component, public IDragHandler {
public:
    Log* log = nullptr;
    void OnBeginDrag(const PointerEventData& d) override { Record("begin", d); }
    void OnDrag(const PointerEventData& d) override { Record("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Record("end", d); }

private:
    void Record(const char* kind, const PointerEventData& d) {
        log->push_back(std::string(kind) + " " + std::to_string(static_cast<int>(d.position.x)) + " " +
                       std::to_string(static_cast<int>(d.delta.x)));
    }
};

// A screen of widgets side by side, each laid out by its lower-left corner in screen pixels, whose
// listeners write what they hear to one log.
class EventSystemTest : public testing_support::EngineTest {
protected:
    // Most widgets here come in overlapping groups, and each group serves one or more of the taps
    // below. Moving, resizing or reordering one changes which widget a test point hits. Front, for
    // instance, covers Back from 200 to 300 across, which is where the tap at 250 lands.
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        canvas = GameObject::Create("Canvas");
        Button("Back", *canvas, {100, 100}, {200, 100});
        GameObject* front = Button("Front", *canvas, {200, 100}, {200, 100});
        Widget("Icon", *front, {350, 120}, {40, 40})->AddComponent<Image>();
        Button("Covered", *canvas, {600, 100}, {200, 100});
        // The panel spans 550 to 850 across and 50 to 250 up, so it covers the button before it
        // entirely. It has an image but nothing that takes a click, so a tap ends there.
        Widget("Panel", *canvas, {550, 50}, {300, 200})->AddComponent<Image>();
        Button("Seen", *canvas, {1000, 100}, {200, 100});
        GameObject* glass = Widget("Glass", *canvas, {950, 50}, {300, 200});
        glass->AddComponent<Image>();
        // Glass covers Seen just as Panel covers Covered; only this flag lets the tap through.
        glass->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        Button("Under", *canvas, {1400, 100}, {200, 100});
        // Lies exactly over Under. Its image is still hit while the button cannot be pressed, so
        // the tap is swallowed.
        Button("Greyed", *canvas, {1400, 100}, {200, 100})->GetComponent<engine::Button>()->interactable =
            false;
        Button("Behind", *canvas, {1700, 100}, {200, 100});
        // Has no image, unlike Greyed, so once it cannot be pressed nothing of it is hit and the
        // tap goes on to Behind.
        Widget("Bare", *canvas, {1700, 100}, {200, 100})->AddComponent<engine::Button>()->interactable =
            false;

        auto* slider = Widget("Volume", *canvas, {100, 400}, {500, 40})->AddComponent<Slider>();
        // The slider is 500 pixels wide for values up to 10, so 50 pixels make one unit.
        slider->maxValue = 10;
        slider->onValueChanged.AddListener(
            [this](float v) { log.push_back("value " + std::to_string(static_cast<int>(v))); });
        GameObject* strip = Widget("Strip", *canvas, {800, 400}, {800, 300});
        strip->AddComponent<DragRecorder>()->log = &log;
        Button("Item", *strip, {900, 450}, {100, 100});

        Button("Beneath", *canvas, {400, 800}, {200, 100});
        // Lies exactly over Beneath, but with its image off it leaves nothing to hit.
        Button("Hidden", *canvas, {400, 800}, {200, 100})->GetComponent<Image>()->SetEnabled(false);
        GameObject* captioned = Button("Captioned", *canvas, {1000, 800}, {200, 100});
        captioned->GetComponent<Image>()->SetEnabled(false);
        // The text takes the place of the disabled image as the part that can be hit.
        captioned->AddComponent<Text>();
        Button("Neighbour", *canvas, {1450, 800}, {100, 100});
        // Scaling goes out from the lower-left pivot, so this covers 1300 to 1500 across and lies
        // over the left half of Neighbour, where the tap at 1475 lands.
        Button("Grown", *canvas, {1300, 800}, {100, 100})->transform().SetLocalScale({2, 2, 1});

        // A window showing its child from 300 to 400 across; the child runs on to 500.
        Button("Outside", *canvas, {420, 550}, {60, 100});
        // Created after Outside and so above it. The hidden part of Clipped, from 400 to 500,
        // covers Outside, yet a tap at 450 must pass through it.
        GameObject* window = Widget("Window", *canvas, {100, 550}, {300, 100});
        window->AddComponent<RectClip>();
        Button("Clipped", *window, {200, 0}, {200, 100});

        auto* pad = Widget("Pad", *canvas, {100, 800}, {200, 200})->AddComponent<PointerEvents>();
        pad->onPointerDown.AddListener([this] { log.push_back("down Pad"); });
        pad->onPointerUp.AddListener([this] { log.push_back("up Pad"); });
        pad->onPointerClick.AddListener([this] { log.push_back("click Pad"); });
    }

    // With both anchors and the pivot at the lower left, the corner is counted from the parent's
    // lower-left corner: Clipped, at 200 in a window at 100, starts at 300 on the screen.
    static GameObject* Widget(const std::string& name, GameObject& parent, Vector2 corner, Vector2 size) {
        GameObject* object = GameObject::Create(name, &parent.transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
        rect->anchoredPosition = corner;
        rect->sizeDelta = size;
        return object;
    }
    // Within the fixture this function's name hides the widget class, which is why the class is
    // written engine::Button.
    GameObject* Button(const std::string& name, GameObject& parent, Vector2 corner, Vector2 size) {
        GameObject* object = Widget(name, parent, corner, size);
        object->AddComponent<Image>();
        // The name is captured by value because the listener outlives this call.
        object->AddComponent<engine::Button>()->onClick.AddListener(
            [this, name] { log.push_back("click " + name); });
        return object;
    }

    // Finger 0 along `path`, a frame a step, then lifted.
    void Run(const Path& path) {
        // Each step replaces the whole list of fingers, so an empty list is what lifts finger 0.
        for (const auto& at : path) {
            Input::SetFingers(at ? std::vector<Touch>{{0, *at}} : std::vector<Touch>{});
            engine->Step(1.0 / 60);
        }
        Input::SetFingers({});
        // The first frame ends the touch and the second lets it go, so a later run starts with no
        // touch left over.
        engine->StepFrames(2);
    }
    // Clears the log first, so that the result holds this tap alone.
    Log Tap(Vector2 at) {
        log.clear();
        Run({at});
        return log;
    }

    GameObject* canvas = nullptr;
    Log log;
};

// One path of the finger and the whole log expected from it, where an empty log means that nobody
// heard anything. The name becomes part of the test's name, so it may hold only letters, digits
// and underscores.
struct FingerCase {
    const char* name;
    Path path;
    Log heard;
};
void PrintTo(const FingerCase& c, std::ostream* out) { *out << c.name; }

class FingerCases : public EventSystemTest, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(FingerCases, TheWidgetUnderTheFingerHearsIt) {
    Run(GetParam().path);
    EXPECT_EQ(log, GetParam().heard);
}

// The slider at 100 takes (350 - 100) / 50 = 5, then 7.6, logged as 7, and past its end it stays
// at 10. A drag begins at the place of the press with no change, and each later entry gives the
// move since the one before: 1000 to 900 is -100, 900 to 700 is -200, and the lift at 700 adds 0.
// A click needs the press and the lift on the same widget.
INSTANTIATE_TEST_SUITE_P(
    Fingers, FingerCases,
    ::testing::Values(
        FingerCase{"a_tap_clicks_the_button", {Vector2{150, 150}}, {"click Back"}},
        FingerCase{"the_later_sibling_lies_on_top", {Vector2{250, 150}}, {"click Front"}},
        FingerCase{"an_icon_passes_the_tap_to_its_button", {Vector2{370, 140}}, {"click Front"}},
        FingerCase{"a_panel_blocks_what_lies_behind_it", {Vector2{700, 150}}, {}},
        FingerCase{"a_group_that_blocks_nothing_lets_the_tap_through", {Vector2{1100, 150}}, {"click Seen"}},
        FingerCase{"a_button_that_cannot_be_pressed_swallows_the_tap", {Vector2{1500, 150}}, {}},
        FingerCase{
            "a_bare_button_that_cannot_be_pressed_lets_it_through", {Vector2{1800, 150}}, {"click Behind"}},
        FingerCase{"a_tap_on_nothing_reaches_nothing", {Vector2{700, 900}}, {}},
        FingerCase{
            "a_button_with_its_image_off_lets_the_tap_through", {Vector2{500, 850}}, {"click Beneath"}},
        FingerCase{
            "a_button_with_its_image_off_and_its_text_on_is_hit", {Vector2{1100, 850}}, {"click Captioned"}},
        FingerCase{
            "a_button_drawn_twice_as_big_is_hit_over_its_neighbour", {Vector2{1475, 850}}, {"click Grown"}},
        FingerCase{"a_small_tremble_still_clicks", {Vector2{150, 150}, Vector2{155, 152}}, {"click Back"}},
        FingerCase{"sliding_off_the_button_before_lifting_does_not_click",
                   {Vector2{150, 150}, Vector2{150, 300}},
                   {}},
        FingerCase{"lifting_over_another_button_clicks_neither", {Vector2{150, 150}, Vector2{350, 150}}, {}},
        FingerCase{"the_slider_takes_the_value_under_the_finger_and_follows_it",
                   {Vector2{350, 420}, Vector2{480, 420}, Vector2{700, 420}},
                   {"value 5", "value 7", "value 10"}},
        FingerCase{"a_drag_follows_the_finger_from_where_it_went_down",
                   {Vector2{1000, 600}, Vector2{900, 600}, Vector2{700, 600}},
                   {"begin 1000 0", "drag 900 -100", "drag 700 -200", "end 700 0"}},
        FingerCase{"a_swipe_across_a_button_on_the_strip_drags_the_strip",
                   {Vector2{950, 500}, Vector2{850, 500}, Vector2{950, 500}},
                   {"begin 950 0", "drag 850 -100", "drag 950 100", "end 950 0"}},
        FingerCase{"a_clip_lets_its_child_be_hit_where_it_shows", {Vector2{350, 600}}, {"click Clipped"}},
        FingerCase{"where_a_clip_hides_its_child_the_tap_reaches_what_lies_behind",
                   {Vector2{450, 600}},
                   {"click Outside"}},
        FingerCase{"pointer_bindings_hear_a_tap", {Vector2{150, 850}}, {"down Pad", "up Pad", "click Pad"}},
        FingerCase{"pointer_bindings_hear_the_lift_wherever_it_is",
                   {Vector2{150, 850}, Vector2{700, 850}},
                   {"down Pad", "up Pad"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventSystemTest, WhatLiesOnTopFollowsTheHierarchyAsItChanges) {
    EXPECT_EQ(Tap({250, 150}), (Log{"click Front"}));
    // Back now lies over Front where the two overlap, so the same tap changes its receiver.
    GameObject::Find("Canvas/Back")->transform().SetAsLastSibling();
    EXPECT_EQ(Tap({250, 150}), (Log{"click Back"}));
    GameObject::Find("Canvas/Panel")->SetActive(false);
    EXPECT_EQ(Tap({700, 150}), (Log{"click Covered"}));
    GameObject::Find("Canvas/Covered")->SetActive(false);
    EXPECT_EQ(Tap({700, 150}), Log{});
}

TEST_F(EventSystemTest, FingersAreRoutedEachOnItsOwn) {
    Input::SetFingers({{1, {150, 150}}, {2, {1100, 150}}, {3, {150, 850}}});
    engine->Step(1.0 / 60);
    // Fingers 1 and 2 are lifted while finger 3 stays on the pad. The log therefore has both
    // clicks but no "up Pad".
    Input::SetFingers({{3, {150, 850}}});
    engine->Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"down Pad", "click Back", "click Seen"}));
    EXPECT_EQ(EventSystem::ReceiverAt({150, 150}), GameObject::Find("Canvas/Back"));
    // The panel is what lies on top here, and it has nothing that receives a finger.
    EXPECT_EQ(EventSystem::ReceiverAt({700, 150}), nullptr);
}

// What the log held when each Update of the frame ran.
class UpdateWatcher : public Component {
public:
    const Log* log = nullptr;
    std::vector<std::size_t> heard;
    void Update() override { heard.push_back(log->size()); }
};

TEST_F(EventSystemTest, AFingerIsRoutedRightAfterTheFramesInputBeforeUpdate) {
    auto* watcher = GameObject::Create("Watcher")->AddComponent<UpdateWatcher>();
    watcher->log = &log;
    Input::SetFingers({{0, {150, 850}}});
    engine->Step(1.0 / 60);
    Input::SetFingers({});
    engine->Step(1.0 / 60);
    EXPECT_EQ(log, (Log{"down Pad", "up Pad", "click Pad"}));
    // The first Update already finds "down Pad"; the second finds the lift and the click as well,
    // so both were routed before Update in their own frame.
    EXPECT_EQ(watcher->heard, (std::vector<std::size_t>{1, 3}));
}

// A GUI button over the widgets.
class Overlay : public Component {
public:
    int presses = 0;
    void OnGUI() override {
        // GUI positions run down from the top. A top edge at height - 200 and a height of 100
        // cover 100 to 200 counted from the bottom, the same band as Back.
        const float top = static_cast<float>(Screen::height()) - 200;  // over Back, counted from the top
        if (GUI::Button({100, top, 100, 100}, "Over")) ++presses;
    }
};

TEST_F(EventSystemTest, TheGuiIsOverEveryWidget) {
    auto* overlay = GameObject::Create("Overlay")->AddComponent<Overlay>();
    // Runs OnGUI once before the finger goes down.
    engine->Step(1.0 / 60);
    EXPECT_EQ(Tap({150, 150}), Log{});
    EXPECT_EQ(overlay->presses, 1);
    EXPECT_EQ(EventSystem::ReceiverAt({150, 150}), nullptr);
    // The overlay ends at 200 across, so a tap at 250 still reaches the widgets.
    EXPECT_EQ(Tap({250, 150}), (Log{"click Front"}));
}

}  // namespace
