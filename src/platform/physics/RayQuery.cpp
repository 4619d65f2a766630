#include "platform/physics/RayQuery.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/physics/BodyEntry.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderEntry.h"

namespace engine {

namespace {

// Gathers every hit Bullet reports, whatever its distance, of the colliders the query accepts.
struct HitCollector : btCollisionWorld::RayResultCallback {
    struct Found {
        ColliderEntry* collider;
        float fraction;
        btVector3 normal;
    };

    HitCollector(int layerMask, QueryTriggers triggers)
        : layerMask_(static_cast<unsigned>(layerMask)), triggers_(triggers) {}

    bool Accepts(const ColliderEntry& c) const {
        const int layer = c.layer();
        const bool inMask = layer >= 0 && layer < 32 && (layerMask_ >> layer & 1u) != 0;
        return inMask && (triggers_ == QueryTriggers::Collide || !c.collider.isTrigger());
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* c =
            ColliderEntry::OfStandalone(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return !c || Accepts(*c);  // a body's parts are judged one by one as they are hit
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* c = ColliderEntry::Of(*r.m_collisionObject, part);
        if (c && Accepts(*c)) {
            const btVector3 normal =
                normalInWorldSpace ? r.m_hitNormalLocal
                                   : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
            found.push_back({c, r.m_hitFraction, normal});
        }
        return m_closestHitFraction;  // unchanged: farther hits are wanted too
    }

    std::vector<Found> found;

private:
    unsigned layerMask_;
    QueryTriggers triggers_;
};

// How far the ray has to go to leave everything in the world behind.
float Reach(const btCollisionWorld& world, Vector3 origin) {
    btVector3 lo, hi;
    world.getBroadphase()->getBroadphaseAabb(lo, hi);
    const Vector3 centre = ToEngine((lo + hi) * 0.5f);
    return Vector3::Distance(origin, centre) + ToEngine(hi - lo).Magnitude() * 0.5f + 1.0f;
}

}  // namespace

float RayQuery::Length(const btCollisionWorld& world) const {
    if (direction.Normalized() == Vector3::Zero() || !(maxDistance > 0)) return 0;
    // A finite ray, as short as will do, keeps Bullet's hit fractions precise.
    return std::min(maxDistance, Reach(world, origin));
}

std::vector<RaycastHit> RayQuery::Run(btCollisionWorld& world) const {
    const float length = Length(world);
    if (length == 0) return {};
    const Vector3 dir = direction.Normalized();
    HitCollector collector(layerMask, triggers);
    world.rayTest(ToBullet(origin), ToBullet(origin + dir * length), collector);

    std::vector<RaycastHit> hits;
    for (const HitCollector::Found& f : collector.found) {
        Collider& collider = f.collider->collider;
        if (collider.ContainsPoint(origin)) continue;
        RaycastHit hit;
        hit.distance = f.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = ToEngine(f.normal).Normalized();
        hit.collider = &collider;
        hit.rigidbody = f.collider->body ? &f.collider->body->rigidbody : nullptr;
        hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine
