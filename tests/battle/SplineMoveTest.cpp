/*
 * Checks the arch that SplineMove draws between two objects and the row of preview marks laid
 * along it. The arch is recomputed as frames run and follows the target whether or not the preview
 * is shown. Marks are made once, at the start or on the first ShowPreview, and wait at a far
 * parking position until they are shown and the target moves. HidePreview sends them back there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/SplineMove.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Hidden marks are kept and moved far out of sight, so tests detect them by this position and not
// by their absence.
const Vector3 kParked{-9999, -9999, -9999};

class SplineMoveTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        target = GameObject::Create("Target");
        target->transform().SetPosition({10, 0, 0});
    }

    // An arch from the origin to the target, its marks made with it or on the first show.
    SplineMove* Arch(int marks, bool displayPreview) {
        GameObject* arch = GameObject::Create("Arch");
        auto* spline = arch->AddComponent<SplineMove>();
        spline->start = arch;
        spline->target = target;
        spline->SpheresCount = marks;
        spline->displayPreview = displayPreview;
        spline->sphereMoldkit = {"Mark", [](GameObject&) {}};
        engine->StepFrames(1);
        return spline;
    }

    static std::vector<Vector3> MarkPositions(const SplineMove& spline) {
        std::vector<Vector3> out;
        for (const auto& mark : spline.spheres) out.push_back(mark->transform().position());
        return out;
    }

    GameObject* target = nullptr;
};

// The control point lies above the midpoint by half the distance: 10 units give (5, 5, 0). The
// curve itself reaches half that height, 0.5 * 5 = 2.5 at its middle, as a quadratic curve with
// this control point does.
TEST_F(SplineMoveTest, TheArchRisesHalfItsLengthOverTheMiddle) {
    const SplineMove* spline = Arch(10, false);
    EXPECT_EQ(spline->center, (Vector3{5, 5, 0}));
    EXPECT_EQ(spline->curve.GetPoint(0.5f), (Vector3{5, 2.5f, 0}));
    EXPECT_EQ(spline->curve.GetPoint(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(spline->curve.GetPoint(1), (Vector3{10, 0, 0}));
    EXPECT_TRUE(spline->spheres.empty());
    EXPECT_FALSE(spline->isPreviewEnabled);
}

TEST_F(SplineMoveTest, ShownMarksFollowTheTargetAlongTheArchAndAHiddenPreviewParksThem) {
    SplineMove* spline = Arch(20, true);
    ASSERT_EQ(spline->spheres.size(), 20u);
    for (const Vector3& p : MarkPositions(*spline)) EXPECT_EQ(p, kParked) << "made out of sight";

    spline->ShowPreview();
    engine->StepFrames(1);
    // Showing alone doesn't place the marks; the target hasn't moved since the last frame, so they
    // stay parked.
    for (const Vector3& p : MarkPositions(*spline)) EXPECT_EQ(p, kParked) << "placed once the target moves";

    target->transform().SetPosition({20, 0, 0});
    engine->StepFrames(1);
    EXPECT_EQ(spline->center, (Vector3{10, 10, 0}));
    const std::vector<Vector3> placed = MarkPositions(*spline);
    // Twenty marks: a step of 0.05 along the arch.
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i], spline->curve.GetPoint(0.05f * static_cast<float>(i))) << "mark " << i;
    // Mark 10 sits at 0.05 * 10 = 0.5, the top of the arch. The last, mark 19, is at 0.95, just
    // short of the target.
    EXPECT_EQ(placed[10], (Vector3{10, 5, 0}));

    spline->HidePreview();
    target->transform().SetPosition({30, 0, 0});
    engine->StepFrames(1);
    // The target moved again in this frame, so the marks would have been placed if hiding hadn't
    // stopped it.
    for (const Vector3& p : MarkPositions(*spline)) EXPECT_EQ(p, kParked);
    EXPECT_EQ(spline->center, (Vector3{15, 15, 0})) << "the arch still follows";

    spline->ShowPreview();
    EXPECT_EQ(spline->spheres.size(), 20u) << "no second set of marks";
}

TEST_F(SplineMoveTest, FewerThanTenMarksStaySpacedAsTenWouldBe) {
    // The preview is off at the start, so ShowPreview has to make the marks itself.
    SplineMove* spline = Arch(4, false);
    spline->ShowPreview();
    ASSERT_EQ(spline->spheres.size(), 4u);
    target->transform().SetPosition({20, 0, 0});
    engine->StepFrames(1);
    const std::vector<Vector3> placed = MarkPositions(*spline);
    // The step is 0.1 and not 1 / 4, so the four marks stand at 0, 0.1, 0.2 and 0.3 and cover the
    // first part of the arch.
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(placed[i], spline->curve.GetPoint(0.1f * static_cast<float>(i))) << "mark " << i;
}

}  // namespace
