#pragma once
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/physics/Collision.h"

class btDispatcher;

namespace engine {

class ColliderEntry;
class PhysicsWorld;

// Turns Bullet's contact manifolds into messages: a solid pair that starts touching (with at least
// one body that moves freely) is a collision; a pair with a trigger that starts or stops
// overlapping (with at least one body) is a trigger enter or exit. Pairs count as touching while
// Bullet keeps contact points for them, that is within its contact threshold of about 2 cm.
class ContactTracker {
public:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;  // collider keys, smaller first

    // After a step: compares the contacts with the last step's and queues the messages.
    void Collect(btDispatcher& dispatcher);
    // Sends the queued messages. Enters for a collider that left meanwhile are dropped.
    void Deliver(PhysicsWorld& world);
    // A collider leaves: forgets its contacts and returns the colliders whose overlap with it
    // ended, which are owed an exit.
    std::vector<std::uint64_t> Forget(std::uint64_t collider);

private:
    // A contact point of a pair, normal towards the first collider.
    struct PairPoint {
        Pair pair;
        std::size_t read;  // its place in Bullet's order
        ColliderEntry* first;
        ColliderEntry* second;
        ContactPoint onFirst;
    };
    struct Message {
        enum class Kind { Collision, TriggerEnter, TriggerExit } kind;
        Pair pair;
        Collision toFirst, toSecond;
    };

    void ReadManifolds(btDispatcher& dispatcher);

    std::vector<Pair> touching_;  // solid pairs in contact after the last step, in order
    std::set<Pair> overlapping_;  // trigger pairs whose enter went out
    // The last step's points and pairs, kept for their room.
    std::vector<PairPoint> points_;
    std::vector<Pair> touchingNow_, overlappingNow_;
    std::vector<Message> queue_;
};

}  // namespace engine
