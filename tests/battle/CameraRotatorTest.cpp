#include <gtest/gtest.h>

#include <algorithm>

#include "battle/CameraRotator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/system/Handheld.h"
#include "support/EngineFixture.h"

namespace {

class CameraRotatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        rotator = engine::GameObject::Create("Cam")->AddComponent<CameraRotator>();
    }

    // The roll as a signed angle, negative to the first side.
    float Roll() const {
        const float z = rotator->transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    CameraRotator* rotator = nullptr;
};

// With Angle 2 and Speed 0.5: 4 seconds out to one side, 8 across, 4 back to level.
TEST_F(CameraRotatorTest, OneSwingGoesOutAcrossAndBackThenStops) {
    engine->StepFrames(10);
    EXPECT_EQ(Roll(), 0);

    rotator->Rotate();
    EXPECT_EQ(engine::Handheld::vibrationCount(), 1);
    const float start = engine::Time::time();
    float modeStarted[5] = {};
    float lowest = 0;
    float highest = 0;
    int lastMode = 1;
    while (rotator->enable && engine::Time::time() - start < 30) {
        engine->StepFrames(1);
        lowest = std::min(lowest, Roll());
        highest = std::max(highest, Roll());
        if (rotator->mode != lastMode) modeStarted[lastMode = rotator->mode] = engine::Time::time() - start;
    }

    EXPECT_FALSE(rotator->enable);
    // Each leg ends on the frame that passes its mark, so a few frames late at most.
    EXPECT_NEAR(modeStarted[2], 4, 0.1f);
    EXPECT_NEAR(modeStarted[3], 12, 0.1f);
    EXPECT_NEAR(modeStarted[4], 16, 0.1f);
    EXPECT_NEAR(lowest, -2, 0.01f);
    EXPECT_NEAR(highest, 2, 0.01f);
    EXPECT_NEAR(Roll(), 0, 0.01f);

    engine->StepSeconds(1);
    EXPECT_NEAR(Roll(), 0, 0.01f);
}

}  // namespace
