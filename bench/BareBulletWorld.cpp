/*
 * Keeps a second Bullet world in step with the engine's by copying collision objects and
 * refreshing their state. Mirror matches sources to copies by owner key, makes and adds what is
 * new, refreshes poses and velocities, and removes what is left over. Place and RayTest then work
 * on the mirrored state, so Mirror has to run before them. The copies own their shapes and objects
 * while the world holds plain pointers, so a copy must leave the world before it is freed.
 */
#include "BareBulletWorld.h"

#include "platform/physics/BodyEntry.h"
#include "platform/physics/ColliderEntry.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

// Bullet stores zero as the inverse of an infinite mass or inertia, and its constructor takes zero
// mass to mean static, so zero maps to zero. An inverse mass of 0.25 gives back 4.
btScalar Inverse(btScalar v) { return v != 0 ? 1 / v : 0; }

// The key of the engine component behind one of its Bullet objects: the body's, or the
// standalone collider's.
std::uint64_t OwnerKey(const btCollisionObject& object) {
    if (btRigidBody::upcast(&object)) return engine::PhysicsKey(engine::BodyEntry::Of(object)->rigidbody);
    return engine::PhysicsKey(engine::ColliderEntry::OfStandalone(object)->collider);
}

// A copy of the shape, kept in `owned` with the copies of its parts; null for a kind of shape
// the engine does not make.
btCollisionShape* CopyShape(const btCollisionShape& shape,
                            std::vector<std::unique_ptr<btCollisionShape>>& owned) {
    std::unique_ptr<btCollisionShape> copy;
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            // The box constructor takes the full half extents and subtracts the margin itself, so
            // the size must be read with the margin included or the copy would shrink.
            copy = std::make_unique<btBoxShape>(
                static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin());
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            copy = std::make_unique<btSphereShape>(static_cast<const btSphereShape&>(shape).getRadius());
            break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            // Bullet's capsule height is the distance between the cap centres, without the caps: a
            // half height of 1.5 gives 3, whatever the radius.
            const btScalar radius = capsule.getRadius(), height = 2 * capsule.getHalfHeight();
            if (capsule.getUpAxis() == 0)
                copy = std::make_unique<btCapsuleShapeX>(radius, height);
            else if (capsule.getUpAxis() == 2)
                copy = std::make_unique<btCapsuleShapeZ>(radius, height);
            else
                copy = std::make_unique<btCapsuleShape>(radius, height);
            break;
        }
        case EMPTY_SHAPE_PROXYTYPE:
            copy = std::make_unique<btEmptyShape>();
            break;
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            auto parts = std::make_unique<btCompoundShape>(true, compound.getNumChildShapes());
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                // A compound shape does not own its children, so the parts go into `owned` as
                // well. The recursion stores them first, which leaves the compound itself as the
                // last entry.
                btCollisionShape* part = CopyShape(*compound.getChildShape(i), owned);
                if (!part) return nullptr;
                parts->addChildShape(compound.getChildTransform(i), part);
            }
            copy = std::move(parts);
            break;
        }
        default:
            return nullptr;
    }
    copy->setMargin(shape.getMargin());
    owned.push_back(std::move(copy));
    return owned.back().get();
}

}  // namespace

// The world keeps pointers to the dispatcher, broadphase, solver and configuration. They are
// declared before it in the class, so they are built earlier and destroyed later.
BareBulletWorld::BareBulletWorld()
    : world_(std::make_unique<btDiscreteDynamicsWorld>(&dispatcher_, &broadphase_, &solver_, &config_)) {
    world_->setGravity(btVector3(0, -9.81f, 0));
}

// The map is destroyed before the world, so the objects are taken out here, while both still
// exist.
BareBulletWorld::~BareBulletWorld() {
    for (auto& [key, copy] : copies_) Remove(copy);
}

int BareBulletWorld::bodyCount() const {
    int bodies = 0;
    for (const auto& [key, copy] : copies_) bodies += btRigidBody::upcast(copy.object.get()) ? 1 : 0;
    return bodies;
}

// A null `object` in the result tells Mirror that the shape could not be copied.
BareBulletWorld::Copy BareBulletWorld::Make(const btCollisionObject& source) {
    Copy copy;
    copy.source = &source;
    btCollisionShape* shape = CopyShape(*source.getCollisionShape(), copy.shapes);
    if (!shape) return copy;
    if (const btRigidBody* body = btRigidBody::upcast(&source)) {
        const btVector3 inverseInertia = body->getInvInertiaDiagLocal();
        const btVector3 inertia(Inverse(inverseInertia.x()), Inverse(inverseInertia.y()),
                                Inverse(inverseInertia.z()));
        // No motion state is given, so the body takes its pose from the start transform set below.
        btRigidBody::btRigidBodyConstructionInfo info(Inverse(body->getInvMass()), nullptr, shape, inertia);
        info.m_startWorldTransform = body->getWorldTransform();
        info.m_friction = body->getFriction();
        auto rigid = std::make_unique<btRigidBody>(info);
        rigid->setFlags(body->getFlags());
        rigid->setLinearFactor(body->getLinearFactor());
        rigid->setAngularFactor(body->getAngularFactor());
        copy.object = std::move(rigid);
    } else {
        copy.object = std::make_unique<btCollisionObject>();
        copy.object->setCollisionShape(shape);
        copy.object->setFriction(source.getFriction());
    }
    // The flags must be in place before Add, because addRigidBody reads them to choose the
    // collision filter and to decide whether the body gets gravity.
    copy.object->setCollisionFlags(source.getCollisionFlags());
    return copy;
}

void BareBulletWorld::Add(Copy& copy) {
    if (auto* body = btRigidBody::upcast(copy.object.get())) {
        world_->addRigidBody(body);
        // Adding a static body puts it to sleep, so the source's state is applied afterwards, and
        // forced because setActivationState can refuse a change.
        body->forceActivationState(copy.source->getActivationState());
    } else {
        // AllFilter is -1 and StaticFilter is 2, so the mask is -3: all groups but the static one.
        world_->addCollisionObject(copy.object.get(), btBroadphaseProxy::StaticFilter,
                                   btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

void BareBulletWorld::Remove(Copy& copy) {
    if (auto* body = btRigidBody::upcast(copy.object.get()))
        world_->removeRigidBody(body);
    else
        world_->removeCollisionObject(copy.object.get());
}

bool BareBulletWorld::Mirror(const btCollisionWorld& engineWorld) {
    std::map<std::uint64_t, Copy> next;
    const btCollisionObjectArray& sources = engineWorld.getCollisionObjectArray();
    for (int i = 0; i < sources.size(); ++i) {
        const btCollisionObject& source = *sources[i];
        const std::uint64_t key = OwnerKey(source);
        auto it = copies_.find(key);
        // The key alone is not enough: a component whose Bullet object was replaced keeps its key,
        // and the pointer shows that the old copy no longer fits.
        if (it != copies_.end() && it->second.source == &source) {
            next.emplace(key, std::move(it->second));
            copies_.erase(it);
        } else {
            Copy made = Make(source);
            if (!made.object) {
                copies_.merge(next);  // all of them still in the world, for the destructor
                return false;
            }
            Add(next.emplace(key, std::move(made)).first->second);
        }
        btCollisionObject& copy = *next[key].object;
        copy.setWorldTransform(source.getWorldTransform());
        // Bullet derives a kinematic body's velocity from the gap between this pose and the world
        // pose, so both are copied.
        copy.setInterpolationWorldTransform(source.getInterpolationWorldTransform());
        if (auto* body = btRigidBody::upcast(&copy)) {
            const btRigidBody& from = *btRigidBody::upcast(&source);
            body->setLinearVelocity(from.getLinearVelocity());
            body->setAngularVelocity(from.getAngularVelocity());
        }
    }
    // Copies still in use have moved to `next`, so what remains lost its source. It must leave the
    // world before the assignment below frees it.
    for (auto& [key, gone] : copies_) Remove(gone);
    copies_ = std::move(next);
    // Setting a pose does not move the bounds in the broadphase, which ray tests search first.
    world_->updateAabbs();
    return true;
}

// The key must belong to a mirrored object, since `at` throws for an unknown one.
void BareBulletWorld::Place(std::uint64_t key, const btTransform& pose) {
    btCollisionObject& object = *copies_.at(key).object;
    object.setWorldTransform(pose);
    world_->updateSingleAabb(&object);
}

bool BareBulletWorld::RayTest(const btVector3& from, const btVector3& to) const {
    btCollisionWorld::ClosestRayResultCallback nearest(from, to);
    world_->rayTest(from, to, nearest);
    return nearest.hasHit();
}
