/*
 * Steps a real controller through its first frame, its calm and one complete change of wind. The
 * starting wind comes from the main camera's rotation, so StartWind puts a camera in the scene
 * before the controller runs. Results are read from the shared S().VectWind and from the
 * component's own progress and target fields.
 */
#include <gtest/gtest.h>

#include "battle/WindContorller.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

namespace {

constexpr double kFrame = 0.02;  // one physics step per frame

class WindContorllerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // A main camera looking along `look`, then the wind controller's first frame.
    WindContorller* StartWind(engine::Vector3 look) {
        // The tagged camera has to be in place before the step below, because the wind's first
        // direction is worked out from where it looks.
        engine::GameObject* camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        camera->transform().SetRotation(engine::Quaternion::LookRotation(look));
        auto* wind = engine::GameObject::Create("Wind")->AddComponent<WindContorller>();
        engine->Step(kFrame);
        return wind;
    }

    static engine::Vector3 Wind() { return WindContorller::S().VectWind; }
};

// The look vector loses its y and changes sign, with no rescaling: (0, -0.6, 0.8) gives (0, 0,
// -0.8), a wind of length 0.8.
TEST_F(WindContorllerTest, StartsBlowingFromBehindTheMainCameraFlatButNotNormalised) {
    struct Case {
        engine::Vector3 look;
        engine::Vector3 wind;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 0, -1}},       // looking north: the wind comes from the south
        {{1, 0, 0}, {-1, 0, 0}},
        {{0, -0.6f, 0.8f}, {0, 0, -0.8f}},  // looking down at the sea: only the flat part counts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "look " << c.look);
        StartEngine();
        StartWind(c.look);
        EXPECT_EQ(Wind(), c.wind);
        EXPECT_EQ(Wind().y, 0.0f);
    }
}

TEST_F(WindContorllerTest, HoldsStillForTenSecondsOfGameTimeThenDrifts) {
    StartWind({0, 0, 1});
    const engine::Vector3 start = Wind();

    engine::Time::SetTimeScale(0);  // paused: the calm does not run out
    engine->StepSeconds(20, kFrame);
    engine::Time::SetTimeScale(1);
    // With StartWind's frame this makes 9.82 s of running game time, just short of ten; the 0.3 s
    // further down takes it to 10.12 s.
    engine->StepSeconds(9.8, kFrame);
    EXPECT_EQ(Wind().x, start.x);
    EXPECT_EQ(Wind().z, start.z);

    engine->StepSeconds(0.3, kFrame);
    EXPECT_TRUE(Wind().x != start.x || Wind().z != start.z);
    EXPECT_EQ(Wind().y, 0.0f);
}

TEST_F(WindContorllerTest, OneChangeTakes3584FramesAndGoesOnWhilePaused) {
    WindContorller* wind = StartWind({0, 0, 1});
    engine->StepSeconds(10.1, kFrame);
    ASSERT_GT(wind->koefWind, 0.0f);
    // The cap of 5000 ends the loop if koefWind stops growing; a full change needs 3584 frames.
    for (int i = 0; i < 5000 && wind->koefWind < 1; ++i) engine->Step(kFrame);
    ASSERT_GE(wind->koefWind, 1.0f);
    const engine::Vector3 reached = Wind();
    EXPECT_EQ(reached, wind->nextVectWind);

    engine->Step(kFrame);  // picks the next target; the wind stands still in that frame
    EXPECT_EQ(wind->koefWind, 0.0f);
    EXPECT_EQ(Wind().x, reached.x);
    EXPECT_EQ(Wind().z, reached.z);
    EXPECT_EQ(wind->prewVectWind.x, reached.x);
    EXPECT_LE(wind->nextVectWind.Magnitude(), 1.0f);
    EXPECT_EQ(wind->nextVectWind.y, 0.0f);

    // Progress is counted per frame and not per second, so it must go on at time scale 0. The
    // count starts from the koefWind of 0 checked above.
    engine::Time::SetTimeScale(0);
    int frames = 0;
    while (frames < 5000 && wind->koefWind < 1) {
        engine->Step(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 3584);
    EXPECT_EQ(Wind(), wind->nextVectWind);
}

}  // namespace
