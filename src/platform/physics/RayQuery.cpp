#include "platform/physics/RayQuery.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <optional>

#include "platform/physics/BodyEntry.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderEntry.h"

namespace engine {

namespace {

struct Found {
    ColliderEntry* collider;
    float fraction;
    btVector3 normal;
};

// Takes the hits Bullet reports of the colliders the query accepts: all of them, whatever their
// distance, or only the nearest one that the ray does not start inside. For the nearest, the
// fraction so far goes back to Bullet, which then reports no farther hits.
class HitCollector : public btCollisionWorld::RayResultCallback {
public:
    HitCollector(const RayQuery& query, bool nearestOnly)
        : origin_(query.origin),
          layerMask_(static_cast<unsigned>(query.layerMask)),
          triggers_(query.triggers),
          nearestOnly_(nearestOnly) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const ColliderEntry* c =
            ColliderEntry::OfStandalone(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return !c || Accepts(*c);  // a body's parts are judged one by one as they are hit
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* c = ColliderEntry::Of(*r.m_collisionObject, part);
        if (!c || !Accepts(*c)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (!nearestOnly_) {
            all.push_back({c, r.m_hitFraction, normal});
        } else if (r.m_hitFraction < m_closestHitFraction && !c->collider.ContainsPoint(origin_)) {
            nearest = Found{c, r.m_hitFraction, normal};
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }

    std::vector<Found> all;
    std::optional<Found> nearest;

private:
    bool Accepts(const ColliderEntry& c) const {
        const int layer = c.layer();
        const bool inMask = layer >= 0 && layer < 32 && (layerMask_ >> layer & 1u) != 0;
        return inMask && (triggers_ == QueryTriggers::Collide || !c.collider.isTrigger());
    }

    Vector3 origin_;
    unsigned layerMask_;
    QueryTriggers triggers_;
    bool nearestOnly_;
};

// How far the ray has to go to leave everything in the world behind.
float Reach(const btCollisionWorld& world, Vector3 origin) {
    btVector3 lo, hi;
    world.getBroadphase()->getBroadphaseAabb(lo, hi);
    const Vector3 centre = ToEngine((lo + hi) * 0.5f);
    return Vector3::Distance(origin, centre) + ToEngine(hi - lo).Magnitude() * 0.5f + 1.0f;
}

// The hit `distance` along the query's ray.
RaycastHit HitOf(const RayQuery& query, const Found& found, float distance) {
    RaycastHit hit;
    hit.distance = distance;
    hit.point = query.origin + query.direction.Normalized() * distance;
    hit.normal = ToEngine(found.normal).Normalized();
    hit.collider = &found.collider->collider;
    hit.rigidbody = found.collider->body ? &found.collider->body->rigidbody : nullptr;
    return hit;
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
    HitCollector collector(*this, false);
    world.rayTest(ToBullet(origin), ToBullet(origin + direction.Normalized() * length), collector);
    std::vector<RaycastHit> hits;
    for (const Found& f : collector.all)
        if (!f.collider->collider.ContainsPoint(origin)) hits.push_back(HitOf(*this, f, f.fraction * length));
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool RayQuery::Nearest(btCollisionWorld& world, RaycastHit& hit) const {
    const float length = Length(world);
    if (length == 0) return false;
    HitCollector collector(*this, true);
    world.rayTest(ToBullet(origin), ToBullet(origin + direction.Normalized() * length), collector);
    if (!collector.nearest) return false;
    hit = HitOf(*this, *collector.nearest, collector.nearest->fraction * length);
    return true;
}

}  // namespace engine
