/*
 * Checks the phases a finger passes through as Input is given new lists of fingers, and the
 * pointer events sent to an object by name.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/UI.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class TouchTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    std::vector<TouchPhase> Phases() {
        std::vector<TouchPhase> out;
        for (const Touch& t : Input::touches()) out.push_back(t.phase);
        return out;
    }
};

TEST_F(TouchTest, FingersBeginMoveStayAndEnd) {
    Input::SetFingers({{1, {10, 10}}, {2, {50, 50}}});
    engine->Step(0.01);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    // Finger 1 keeps its place and finger 2 moves by 10, hence Stationary and Moved.
    Input::SetFingers({{1, {10, 10}}, {2, {60, 50}}});
    engine->Step(0.01);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Moved}));
    // Leaving finger 1 out lifts it. Its touch remains for this one frame, still first in the
    // list, with the phase Ended.
    Input::SetFingers({{2, {60, 50}}});
    engine->Step(0.01);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
    Input::SetFingers({});
    engine->Step(0.01);
    // The step before ended finger 2; this one drops its touch.
    engine->Step(0.01);
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(TouchTest, PointerEventsReachTheirBindings) {
    auto* wheel = GameObject::Create("Wheel")->AddComponent<PointerEvents>();
    int downs = 0, ups = 0;
    wheel->onPointerDown.AddListener([&] { ++downs; });
    wheel->onPointerUp.AddListener([&] { ++ups; });
    EXPECT_TRUE(UI::PointerDown("Wheel"));
    EXPECT_TRUE(UI::PointerUp("Wheel"));
    // A disabled component hears nothing, and the call reports that by returning false.
    wheel->SetEnabled(false);
    EXPECT_FALSE(UI::PointerDown("Wheel"));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
}

}  // namespace
