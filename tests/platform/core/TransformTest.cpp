#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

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
    return {p.position + p.rotation * Vector3::Scale(p.scale, t.localPosition()), p.rotation * t.localRotation(),
            Vector3::Scale(p.scale, t.localScale())};
}

void ExpectSame(Vector3 a, Vector3 b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
}

// World poses are kept between reads: every change of the transform itself, of a parent or of the
// chain of parents must show in the next read, exactly as a fresh composition gives it.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeUpTheChain) {
    Transform& root = GameObject::Create("Root")->transform();
    Transform& other = GameObject::Create("Other")->transform();
    Transform& middle = GameObject::Create("Middle", &root)->transform();
    Transform& leaf = GameObject::Create("Leaf", &middle)->transform();
    other.SetPosition({-7, 2, 9});
    middle.SetLocalPosition({1, 2, 3});
    leaf.SetLocalPosition({0, 1, 4});

    const std::vector<std::pair<std::string, std::function<void()>>> changes = {
        {"root moves", [&] { root.SetPosition({10, 0, -5}); }},
        {"root turns", [&] { root.SetEulerAngles({0, 90, 0}); }},
        {"root scales", [&] { root.SetLocalScale({2, 2, 2}); }},
        {"middle moves", [&] { middle.SetLocalPosition({-3, 0, 1}); }},
        {"middle turns", [&] { middle.Rotate({15, 0, 30}); }},
        {"leaf moves in the world", [&] { leaf.SetPosition({4, 4, 4}); }},
        {"leaf turns in the world", [&] { leaf.SetRotation(Quaternion::Euler(5, 6, 7)); }},
        {"middle goes under another root", [&] { middle.SetParent(&other); }},
        {"the other root turns", [&] { other.SetEulerAngles({0, -45, 10}); }},
        {"middle becomes a root", [&] { middle.SetParent(nullptr, false); }},
        {"middle moves as a root", [&] { middle.SetPosition({1, 1, 1}); }},
    };
    for (const auto& [change, apply] : changes) {
        SCOPED_TRACE(change);
        (void)leaf.position();  // read before the change, so that a stale pose would be kept
        apply();
        const Pose expected = Compose(leaf);
        ExpectSame(leaf.position(), expected.position);
        EXPECT_EQ(leaf.rotation().x, expected.rotation.x);
        EXPECT_EQ(leaf.rotation().y, expected.rotation.y);
        EXPECT_EQ(leaf.rotation().z, expected.rotation.z);
        EXPECT_EQ(leaf.rotation().w, expected.rotation.w);
        ExpectSame(leaf.lossyScale(), expected.scale);
        ExpectSame(middle.position(), Compose(middle).position);
    }
}

}  // namespace
