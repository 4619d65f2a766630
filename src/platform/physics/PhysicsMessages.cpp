/*
 * Delivers contact messages to the components on a collider's object and on its body's object.
 * Each Send function wraps one Component callback in a lambda, and ForEachReceiver picks who gets
 * it.
 */
#include "platform/physics/PhysicsMessages.h"

#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {

// The receivers are listed first: a handler may add or remove components as it runs.
void ForEachReceiver(Collider& collider, const std::function<void(Component&)>& send) {
    std::vector<Ref<Component>> receivers;
    auto add = [&](const GameObject& object) {
        for (const auto& c : object.components()) receivers.emplace_back(c.get());
    };
    add(collider.gameObject());
    // A body on the collider's own object is skipped, or its components would hear each message
    // twice.
    if (Rigidbody* body = collider.attachedRigidbody(); body && &body->gameObject() != &collider.gameObject())
        add(body->gameObject());
    // Tested right before each call, so a component that an earlier handler disabled is passed
    // over.
    for (const Ref<Component>& ref : receivers)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) send(*c);
}

}  // namespace

void SendCollisionEnter(Collider& receiver, const Collision& collision) {
    ForEachReceiver(receiver, [&](Component& c) { c.OnCollisionEnter(collision); });
}

void SendTriggerEnter(Collider& a, Collider& b) {
    ForEachReceiver(a, [&](Component& c) { c.OnTriggerEnter(b); });
    // The receivers of b are listed only after a's handlers have run, and reflect what those
    // changed.
    ForEachReceiver(b, [&](Component& c) { c.OnTriggerEnter(a); });
}

void SendTriggerExit(Collider& a, Collider& b) {
    ForEachReceiver(a, [&](Component& c) { c.OnTriggerExit(b); });
    ForEachReceiver(b, [&](Component& c) { c.OnTriggerExit(a); });
}

}  // namespace engine
