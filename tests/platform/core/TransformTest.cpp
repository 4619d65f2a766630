#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class TransformTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The world pose composed afresh from the local poses up the chain.
Pose Compose(const Transform& t) {
    if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
    const Pose p = Compose(*t.parent());
    return {p.position + p.rotation * Vector3::Scale(p.scale, t.localPosition()),
            p.rotation * t.localRotation(), Vector3::Scale(p.scale, t.localScale())};
}

void ExpectSame(Vector3 a, Vector3 b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// World poses are kept between reads: every change of the transform itself, of a parent or of the
// chain of parents must show in the next read, exactly as a fresh composition gives it. Each check
// reads the poses, so that a stale one would be kept for the next.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeUpTheChain) {
    Transform& root = GameObject::Create("Root")->transform();
    Transform& other = GameObject::Create("Other")->transform();
    Transform& middle = GameObject::Create("Middle", &root)->transform();
    Transform& leaf = GameObject::Create("Leaf", &middle)->transform();
    other.SetPosition({-7, 2, 9});
    middle.SetLocalPosition({1, 2, 3});
    leaf.SetLocalPosition({0, 1, 4});
    const auto expectComposed = [&](const char* after) {
        SCOPED_TRACE(after);
        const Pose expected = Compose(leaf);
        ExpectSame(leaf.position(), expected.position);
        EXPECT_EQ(leaf.rotation().x, expected.rotation.x);
        EXPECT_EQ(leaf.rotation().y, expected.rotation.y);
        EXPECT_EQ(leaf.rotation().z, expected.rotation.z);
        EXPECT_EQ(leaf.rotation().w, expected.rotation.w);
        ExpectSame(leaf.lossyScale(), expected.scale);
        ExpectSame(middle.position(), Compose(middle).position);
    };

    expectComposed("the start");
    root.SetPosition({10, 0, -5});
    expectComposed("root moves");
    root.SetEulerAngles({0, 90, 0});
    expectComposed("root turns");
    root.SetLocalScale({2, 2, 2});
    expectComposed("root scales");
    middle.SetLocalPosition({-3, 0, 1});
    expectComposed("middle moves");
    middle.Rotate({15, 0, 30});
    expectComposed("middle turns");
    leaf.SetPosition({4, 4, 4});
    expectComposed("leaf moves in the world");
    leaf.SetRotation(Quaternion::Euler(5, 6, 7));
    expectComposed("leaf turns in the world");
    middle.SetParent(&other);
    expectComposed("middle goes under another root");
    other.SetEulerAngles({0, -45, 10});
    expectComposed("the other root turns");
    middle.SetParent(nullptr, false);
    expectComposed("middle becomes a root");
    middle.SetPosition({1, 1, 1});
    expectComposed("middle moves as a root");
}

}  // namespace
