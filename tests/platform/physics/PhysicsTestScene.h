/*
 * Supplies the scene-building helpers, message recorder and fixture that the physics tests share.
 * A test derives from PhysicsTest, which starts the engine, then builds objects with Spawn, AddBox
 * and AddBody, advances time with StepFixed, and reads what a ContactRecorder stored.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace physics_test {

// Writes down the physics messages its object receives.
class ContactRecorder : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override {
        collisions.push_back(collision);
        // Runs last, after the collision is stored, because the callback may destroy the object
        // that owns this component.
        if (onCollision) onCollision(*this);
    }
    void OnTriggerEnter(engine::Collider& other) override {
        triggers.push_back("enter " + other.gameObject().name());
    }
    void OnTriggerExit(engine::Collider& other) override {
        triggers.push_back("exit " + other.gameObject().name());
    }

    std::vector<engine::Collision> collisions;
    std::vector<std::string> triggers;
    // Optional: while it is empty, collisions are just recorded.
    std::function<void(ContactRecorder&)> onCollision;
};

inline engine::GameObject* Spawn(const std::string& name, engine::Vector3 position,
                                 engine::Transform* parent = nullptr) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    // This is the world position, even with a parent: a child given {0, 11, 0} under a parent at y
    // = 10 ends up 1 m above it.
    o->transform().SetPosition(position);
    return o;
}
inline engine::BoxCollider* AddBox(engine::GameObject* o, engine::Vector3 size, bool trigger = false) {
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
}
inline engine::Rigidbody* AddBody(engine::GameObject* o, bool gravity = true) {
    auto* rb = o->AddComponent<engine::Rigidbody>();
    rb->SetUseGravity(gravity);
    return rb;
}

class PhysicsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // The base fixture has to be set up before the engine is started.
        EngineTest::SetUp();
        StartEngine();
    }
    // One engine frame per fixed step.
    void StepFixed(int steps) { engine->StepFrames(steps, 0.02); }
};

}  // namespace physics_test
