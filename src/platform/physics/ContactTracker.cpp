/*
 * Compares the contact points Bullet holds after a step with the pairs known from before and turns
 * the differences into messages. Collect sorts the points, groups them by pair and queues what
 * began or ended; Deliver then sends the queue in order. Messages carry collider keys, so a
 * collider that left between the two can be noticed. A trigger pair is recorded only in Deliver,
 * so two Collects without one between them would queue the same enter twice.
 */
#include "platform/physics/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/physics/BodyEntry.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderEntry.h"
#include "platform/physics/PhysicsMessages.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {

// A static collider has no body and counts as standing still.
Vector3 VelocityOf(const ColliderEntry& c) { return c.body ? c.body->impactVelocity() : Vector3::Zero(); }

// What `self` is told about `other`.
Collision Describe(const ColliderEntry& self, const ColliderEntry& other,
                   std::vector<ContactPoint> contacts) {
    Collision c;
    c.collider = &other.collider;
    c.rigidbody = other.body ? &other.body->rigidbody : nullptr;
    c.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    c.contacts = std::move(contacts);
    return c;
}

std::vector<ContactPoint> Flipped(std::vector<ContactPoint> contacts) {
    for (ContactPoint& p : contacts) p.normal = -p.normal;
    return contacts;
}

bool MovesFreely(const ColliderEntry& c) { return c.body && c.body->movesFreely(); }

Collider* Resolve(std::uint64_t key) { return dynamic_cast<Collider*>(Object::Resolve(ObjectIdOfKey(key))); }

}  // namespace

// Every contact point of this step, by pair and, within a pair, in Bullet's order.
void ContactTracker::ReadManifolds(btDispatcher& dispatcher) {
    points_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // The indices tell which child of a compound was touched, and so which of a body's
            // colliders.
            ColliderEntry* a = ColliderEntry::Of(*m->getBody0(), p.m_index0);
            ColliderEntry* b = ColliderEntry::Of(*m->getBody1(), p.m_index1);
            if (!a || !b || a == b) continue;
            Vector3 normal = ToEngine(p.m_normalWorldOnB);  // points from b towards a
            const std::uint64_t keyA = PhysicsKey(a->collider), keyB = PhysicsKey(b->collider);
            // Key order fixes the two sides whichever way round Bullet reports them: keys 7 and 3
            // become the pair (3, 7) with the colliders swapped, and the normal turns too so that
            // it still points towards the first.
            if (keyB < keyA) {
                std::swap(a, b);
                normal = -normal;
            }
            points_.push_back({{std::min(keyA, keyB), std::max(keyA, keyB)},
                               points_.size(),
                               a,
                               b,
                               {ToEngine((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f), normal,
                                p.getDistance()}});
        }
    }
    // Puts a pair's points side by side even when they come from several manifolds, as the
    // grouping in Collect needs, and leaves the pair lists made from them sorted for the binary
    // searches. The sort is not stable, so the reading order breaks ties.
    std::sort(points_.begin(), points_.end(), [](const PairPoint& x, const PairPoint& y) {
        return x.pair != y.pair ? x.pair < y.pair : x.read < y.read;
    });
}

void ContactTracker::Collect(btDispatcher& dispatcher) {
    ReadManifolds(dispatcher);
    touchingNow_.clear();
    overlappingNow_.clear();
    for (auto first = points_.begin(); first != points_.end();) {
        const auto last =
            std::find_if(first, points_.end(), [&](const PairPoint& p) { return p.pair != first->pair; });
        const Pair pair = first->pair;
        const ColliderEntry& a = *first->first;
        const ColliderEntry& b = *first->second;
        if (a.collider.isTrigger() || b.collider.isTrigger()) {
            overlappingNow_.push_back(pair);
            // Not added to the known overlaps yet: Deliver does that, so an enter that gets
            // dropped never owes an exit.
            if (!overlapping_.count(pair)) queue_.push_back({Message::Kind::TriggerEnter, pair, {}, {}});
        } else if (MovesFreely(a) || MovesFreely(b)) {
            // Pairs in which neither side moves freely are not kept, so one whose body stops being
            // kinematic while in contact counts as a new collision.
            touchingNow_.push_back(pair);
            if (!std::binary_search(touching_.begin(), touching_.end(), pair)) {
                std::vector<ContactPoint> onFirst;
                for (auto p = first; p != last; ++p) onFirst.push_back(p->onFirst);
                queue_.push_back({Message::Kind::Collision, pair, Describe(a, b, onFirst),
                                  Describe(b, a, Flipped(onFirst))});
            }
        }
        first = last;
    }
    // What is left of the known overlaps without a point in this step has ended; erasing it at
    // once keeps the exit from being queued again.
    for (auto it = overlapping_.begin(); it != overlapping_.end();) {
        if (std::binary_search(overlappingNow_.begin(), overlappingNow_.end(), *it)) {
            ++it;
            continue;
        }
        queue_.push_back({Message::Kind::TriggerExit, *it, {}, {}});
        it = overlapping_.erase(it);
    }
    // This step's pairs become the ones the next step is compared with.
    std::swap(touching_, touchingNow_);
}

void ContactTracker::Deliver(PhysicsWorld& world) {
    // The queue is taken out first, so nothing a handler sets off can change the list being
    // walked.
    std::vector<Message> queue = std::move(queue_);
    queue_.clear();
    for (const Message& m : queue) {
        if (m.kind == Message::Kind::TriggerExit) {
            // Still owed when a side was disabled meanwhile: its leaving found no overlap to end.
            Collider* a = Resolve(m.pair.first);
            Collider* b = Resolve(m.pair.second);
            if (a && b) SendTriggerExit(*a, *b);
            continue;
        }
        const ColliderEntry* a = world.FindCollider(m.pair.first);
        const ColliderEntry* b = world.FindCollider(m.pair.second);
        if (!a || !b) continue;
        Collider& first = a->collider;
        Collider& second = b->collider;
        if (m.kind == Message::Kind::TriggerEnter) {
            // Recorded before sending, so that if a handler removes one of the colliders, Forget
            // finds the overlap and reports it as ended.
            overlapping_.insert(m.pair);
            SendTriggerEnter(first, second);
        } else {
            SendCollisionEnter(first, m.toFirst);
            SendCollisionEnter(second, m.toSecond);
        }
    }
}

// Collisions end without a message, so their pairs are just dropped, while ended overlaps give
// back the other side: with (3, 7) and (5, 7) known, forgetting 7 returns 3 and 5. Messages
// already queued stay for Deliver to sort out.
std::vector<std::uint64_t> ContactTracker::Forget(std::uint64_t collider) {
    auto involves = [collider](const Pair& p) { return p.first == collider || p.second == collider; };
    std::erase_if(touching_, involves);
    std::vector<std::uint64_t> ended;
    for (auto it = overlapping_.begin(); it != overlapping_.end();) {
        if (!involves(*it)) {
            ++it;
            continue;
        }
        ended.push_back(it->first == collider ? it->second : it->first);
        it = overlapping_.erase(it);
    }
    return ended;
}

}  // namespace engine
