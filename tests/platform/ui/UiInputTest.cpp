/*
 * Drives widgets through the UI calls that take an object's path, with no finger involved. One
 * test follows three toggles whose states are tied together by their group; the other follows a
 * drag, which must be begun before it can move or end. Both check the answer of the calls and what
 * the components recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class UiInputTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        canvas = GameObject::Create("Canvas");
    }
    GameObject* canvas = nullptr;
};

TEST_F(UiInputTest, AGroupKeepsOneToggleOnAndATapRunsTheClickListenersAfterTheFlip) {
    auto* group = canvas->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (const char* name : {"A", "B", "C"}) {
        auto* toggle = GameObject::Create(name, &canvas->transform())->AddComponent<Toggle>();
        // A new toggle is on, so each is switched off silently before it joins the group;
        // otherwise several would be on at once.
        toggle->SetIsOnWithoutNotify(false);
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    bool onWhenClicked = false;
    // Reads the state at the moment of the click, so a true value shows that the toggle had
    // flipped before this listener ran.
    toggles[1]->gameObject().AddComponent<PointerEvents>()->onPointerClick.AddListener(
        [&] { onWhenClicked = toggles[1]->isOn(); });

    toggles[0]->SetIsOn(true);
    ASSERT_TRUE(UI::Click("Canvas/B"));
    EXPECT_TRUE(onWhenClicked);
    // Switching B on switched A off through the group.
    EXPECT_FALSE(toggles[0]->isOn());
    // The click still counts as delivered, although the state stays as it was.
    EXPECT_TRUE(UI::Click("Canvas/B"));  // the group allows no switching off
    EXPECT_TRUE(toggles[1]->isOn());
    group->allowSwitchOff = true;
    UI::Click("Canvas/B");
    EXPECT_FALSE(toggles[1]->isOn());

    Destroy(&toggles[2]->gameObject());
    // The destroyed toggle has left the group once this step is over, so two of three remain.
    engine->Step(0.1);
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_FALSE(UI::Click("Canvas/Missing"));
}

class DragRecorder : public Component, public IDragHandler {
public:
    std::vector<std::string> events;
    void OnBeginDrag(const PointerEventData& d) override { Record("begin", d); }
    void OnDrag(const PointerEventData& d) override { Record("drag", d); }
    void OnEndDrag(const PointerEventData& d) override { Record("end", d); }

private:
    // Adds the x of the press as a last number: "drag 300 -150 500" is a move from 450 to 300 in a
    // drag that began at 500.
    void Record(const char* kind, const PointerEventData& d) {
        events.push_back(std::string(kind) + " " + std::to_string(static_cast<int>(d.position.x)) + " " +
                         std::to_string(static_cast<int>(d.delta.x)) + " " +
                         std::to_string(static_cast<int>(d.pressPosition.x)));
    }
};

TEST_F(UiInputTest, ADragReachesTheObjectsHandlersWithItsMovesAndPressPosition) {
    auto* strip = GameObject::Create("Strip", &canvas->transform())->AddComponent<DragRecorder>();
    EXPECT_FALSE(UI::Drag("Canvas/Strip", {10, 0}));  // no drag under way
    EXPECT_FALSE(UI::BeginDrag("Canvas", {0, 0}));    // no handler there
    ASSERT_TRUE(UI::BeginDrag("Canvas/Strip", {500, 0}));
    EXPECT_TRUE(UI::Drag("Canvas/Strip", {450, 0}));
    EXPECT_TRUE(UI::Drag("Canvas/Strip", {300, 0}));
    // The end carries a move of its own, 280 - 300 = -20.
    EXPECT_TRUE(UI::EndDrag("Canvas/Strip", {280, 0}));
    // The drag is over, so a second end finds nothing to finish.
    EXPECT_FALSE(UI::EndDrag("Canvas/Strip", {280, 0}));
    EXPECT_EQ(strip->events, (std::vector<std::string>{"begin 500 0 500", "drag 450 -50 500",
                                                       "drag 300 -150 500", "end 280 -20 500"}));
}

}  // namespace
