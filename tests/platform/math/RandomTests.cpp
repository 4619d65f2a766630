/*
 * Draws thousands of values from the shared static Random generator and checks their bounds, their
 * rough spread and their repeatability. The SeededRandom fixture reseeds with 1234 before each of
 * its tests, so the statistical checks see a repeatable sequence. Draws() gathers one mixed list
 * of values, which two tests compare after reseeding or after RunState::Reset.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

#include "platform/core/RunState.h"
#include "platform/math/Random.h"

namespace engine {
namespace {

constexpr int kDraws = 5000;

class SeededRandom : public ::testing::Test {
  protected:
    void SetUp() override { Random::InitState(1234); }
};

TEST_F(SeededRandom, IntRangeIncludesMinAndExcludesMax) {
    std::array<int, 5> counts{};
    for (int i = 0; i < kDraws; ++i) {
        int r = Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        // Adding 2 maps -2..2 to the indices 0..4. The fatal asserts above end the test before a
        // bad value could index outside the array.
        ++counts[r + 2];
    }
    // An even spread puts 5000 / 5 = 1000 draws in each slot, and the bound is half of that.
    for (int count : counts) EXPECT_GT(count, kDraws / 10);  // every value, roughly evenly
    EXPECT_EQ(Random::Range(7, 7), 7);
    // With equal or reversed ends the integer overload gives back its first argument.
    EXPECT_EQ(Random::Range(7, 2), 7);
    // The width of this range does not fit in an int, so it exercises the overflow case.
    for (int i = 0; i < 100; ++i) EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(SeededRandom, FloatRangeAndValueStayWithinBothEnds) {
    for (int i = 0; i < kDraws; ++i) {
        float r = Random::Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        float v = Random::Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    float reversed = Random::Range(5.0f, 1.0f);
    EXPECT_GE(reversed, 1.0f);
    EXPECT_LE(reversed, 5.0f);
}

std::vector<float> Draws() {
    std::vector<float> values;
    for (int i = 0; i < 10; ++i) {
        // Mixing three kinds of draw means two lists match only if each kind takes up the sequence
        // alike.
        values.push_back(static_cast<float>(Random::Range(0, 1000)));
        values.push_back(Random::Value());
        values.push_back(Random::OnUnitSphere().x);
    }
    return values;
}

TEST_F(SeededRandom, SameSeedGivesSameSequence) {
    Random::InitState(42);
    std::vector<float> first = Draws();
    Random::InitState(42);
    EXPECT_EQ(Draws(), first);
    Random::InitState(43);
    EXPECT_NE(Draws(), first);
}

TEST(Random, EachRunStartsFromTheSameDefaultSeed) {
    RunState::Reset();
    std::vector<float> first = Draws();
    RunState::Reset();
    EXPECT_EQ(Draws(), first);
}

TEST_F(SeededRandom, PointsAndRotationsAreWithinTheUnitShapes) {
    int negativeX = 0;
    for (int i = 0; i < kDraws; ++i) {
        Vector2 inCircle = Random::InsideUnitCircle();
        ASSERT_LE(inCircle.SqrMagnitude(), 1.0f);
        ASSERT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f);
        Vector3 onSphere = Random::OnUnitSphere();
        ASSERT_NEAR(onSphere.Magnitude(), 1.0f, 1e-5f);
        Quaternion q = Random::RotationUniform();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        negativeX += inCircle.x < 0 ? 1 : 0;
    }
    // About half the points should lie left of the centre: 2500, give or take 500.
    EXPECT_NEAR(negativeX, kDraws / 2, kDraws / 10);
}

}  // namespace
}  // namespace engine
