/*
 * Keeps a Rigidbody, its Transform and a Bullet body in step. Bullet's pose is that of the centre
 * of mass along the principal axes, so poses going in are multiplied by principal_ and poses
 * coming out by principalInverse_. Build() makes the body and both frames; SyncPose() and
 * PushMotion() carry outside moves, forces and velocities into Bullet, and WritePose() and
 * PullVelocity() carry the results back. PushMotion() sets moved_, which WritePose() and
 * RecordPose() read, so it must come before them in a step.
 */
#include "platform/physics/BodyEntry.h"

#include <algorithm>
#include <utility>

#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/ColliderEntry.h"

namespace engine {

namespace {

// Compares with == and no tolerance, so 0 and -0 count as the same and a NaN differs even from
// itself.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

// 1 along the axes that may move, 0 along the frozen ones.
btVector3 FreeAxes(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return {HasAny(set, x) ? 0.0f : 1.0f, HasAny(set, y) ? 0.0f : 1.0f, HasAny(set, z) ? 0.0f : 1.0f};
}

// Shares the mass out among the parts by volume (evenly when they have none) and returns the
// centre-of-mass frame and the principal moments; the parts are moved into that frame.
btTransform CentreParts(btCompoundShape& compound, const std::vector<ColliderEntry*>& parts, float mass,
                        btVector3& inertia) {
    // With a mass of 8, volumes 1 and 3 get 2 and 6; two parts without volume get 4 each.
    float volume = 0;
    for (const ColliderEntry* p : parts) volume += p->Volume();
    std::vector<btScalar> masses;
    for (const ColliderEntry* p : parts)
        masses.push_back(volume > 0 ? mass * p->Volume() / volume : mass / static_cast<float>(parts.size()));
    btTransform principal;
    compound.calculatePrincipalAxisTransform(masses.data(), principal, inertia);
    return principal;
}

}  // namespace

BodyEntry::BodyEntry(Rigidbody& rigidbody) : rigidbody(rigidbody), transform_(rigidbody.transform()) {}

BodyEntry::~BodyEntry() = default;

btTransform BodyEntry::EnginePose() const { return ToBullet(transform_.position(), transform_.rotation()); }

btTransform BodyEntry::BulletPoseOfObject() const { return body_->getWorldTransform() * principalInverse_; }

void BodyEntry::Build(btDiscreteDynamicsWorld& world, std::vector<ColliderEntry*> parts) {
    // The old body goes first, while the world can still let go of it. This also clears parts_, so
    // the new list is stored afterwards.
    Teardown(world);
    parts_ = std::move(parts);
    const btTransform pose = EnginePose();
    const float mass = rigidbody.mass();
    // Stays in force without colliders: Bullet treats a moment of 0 as infinite, and such a body
    // could not be turned by torques.
    btVector3 inertia(1, 1, 1);
    principal_.setIdentity();
    if (parts_.empty()) {
        shape_ = std::make_unique<btEmptyShape>();
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts_.size()));
        for (ColliderEntry* p : parts_)
            compound->addChildShape(pose.inverseTimes(p->WorldTransform()), p->shape());
        principal_ = CentreParts(*compound, parts_, mass, inertia);
        shape_ = std::move(compound);
    }
    // A centre set by the caller replaces only the origin; the axes and moments worked out from
    // the parts stay.
    if (rigidbody.centerOfMass_) principal_.setOrigin(ToBullet(*rigidbody.centerOfMass_));
    principalInverse_ = principal_.inverse();
    if (!parts_.empty()) {
        auto& compound = static_cast<btCompoundShape&>(*shape_);
        // Re-expresses each part relative to the centre of mass, so that the solids stay where
        // they were: with the centre at height 1, a part at height 3 moves to 2. Passing false
        // puts off the bounds, which are then computed once for all parts.
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            compound.updateChildTransform(i, principal_.inverseTimes(compound.getChildTransform(i)), false);
        compound.recalculateLocalAabb();
    }
    inertia_ = ToEngine(inertia);

    const bool kinematic = rigidbody.isKinematic();
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr, shape_.get(),
                                                  kinematic ? btVector3(0, 0, 0) : inertia);
    info.m_startWorldTransform = pose * principal_;
    info.m_friction = kSurfaceFriction;
    body_ = std::make_unique<btRigidBody>(info);
    body_->setFlags(0);  // no gyroscopic term: only torques, contacts and drag change the spin
    if (kinematic)
        body_->setCollisionFlags(body_->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body_->setUserPointer(this);
    // Nothing can touch a body without solid colliders, and no query finds it: it stays out of the
    // world, whose broadphase would track it every step for nothing, and moves in Integrate.
    inWorld_ = !parts_.empty();
    if (inWorld_) world.addRigidBody(body_.get());
    // Never asleep; kinematic ones, which Bullet files as static, would otherwise not move.
    body_->forceActivationState(DISABLE_DEACTIVATION);
    RecordPose();
}

void BodyEntry::Teardown(btDiscreteDynamicsWorld& world) {
    // The world holds a bare pointer to the body and the body one to its shape, so they are let go
    // in that order.
    if (body_ && inWorld_) world.removeRigidBody(body_.get());
    inWorld_ = false;
    body_.reset();
    shape_.reset();
    parts_.clear();
}

void BodyEntry::Readd(btDiscreteDynamicsWorld& world) {
    if (!body_ || !inWorld_) return;
    world.removeRigidBody(body_.get());
    world.addRigidBody(body_.get());
    body_->forceActivationState(DISABLE_DEACTIVATION);
}

void BodyEntry::SyncPose(btCollisionWorld& world, bool bounds) {
    if (!body_ || !transform_.ChangedSince(posedAt_)) return;
    posedAt_ = Transform::ChangeClock();
    if (rigidbody.isKinematic()) {
        // Bullet derives a kinematic body's velocity from the gap between its world and
        // interpolation transforms. Setting only the first makes the move count as motion, whereas
        // setCenterOfMassTransform() below resets both for a dynamic body, so its jump adds no
        // speed.
        body_->setWorldTransform(EnginePose() * principal_);
    } else {
        // A change stamp with an equal pose leaves Bullet's own pose alone, which spares it the
        // rounding of a trip through the Transform.
        if (SameBits(transform_.position(), lastPosition_) && SameBits(transform_.rotation(), lastRotation_))
            return;
        body_->setCenterOfMassTransform(EnginePose() * principal_);
        RecordPose();
    }
    if (bounds && inWorld_) world.updateSingleAabb(body_.get());
}

void BodyEntry::UpdateBounds(btCollisionWorld& world) {
    if (body_ && inWorld_) world.updateSingleAabb(body_.get());
}

void BodyEntry::Integrate(float dt) {
    if (!body_ || inWorld_ || rigidbody.isKinematic()) return;
    // What the world's step does with a body that has no contacts.
    btTransform moved;
    body_->predictIntegratedTransform(dt, moved);
    body_->proceedToTransform(moved);
}

void BodyEntry::PushMotion(float dt, Vector3 gravity) {
    // Emptied before the early returns, so that forces given to a kinematic or unbuilt body do not
    // pile up and act later.
    Rigidbody::Pending pending = std::exchange(rigidbody.pending_, {});
    if (!body_) return;
    moved_ = pending.position || pending.rotation;
    if (moved_) {
        // Whichever of position and rotation was not asked for is filled in from the body's
        // current pose.
        const btTransform target =
            ToBullet(pending.position.value_or(Position()), pending.rotation.value_or(Rotation())) *
            principal_;
        if (rigidbody.isKinematic())
            body_->setWorldTransform(target);
        else
            body_->setCenterOfMassTransform(target);
    }
    if (rigidbody.isKinematic()) return;

    Vector3 v = rigidbody.velocity_ + pending.impulse / rigidbody.mass() + pending.velocityChange;
    if (rigidbody.useGravity()) v += gravity * dt;
    // This form of drag stays between 0 and 1 however large the step: drag 100 and dt 0.02 give
    // 1/3, where 1 - drag * dt would be -1 and turn the motion round.
    v *= 1.0f / (1.0f + std::max(0.0f, rigidbody.drag()) * dt);
    // The inverse inertia is in world axes and follows the body's rotation; the
    // setCenterOfMassTransform() call above refreshes it after a move.
    Vector3 w = rigidbody.angularVelocity_ +
                ToEngine(body_->getInvInertiaTensorWorld() * ToBullet(pending.angularImpulse)) +
                pending.angularVelocityChange;
    w *= 1.0f / (1.0f + std::max(0.0f, rigidbody.angularDrag()) * dt);

    using C = RigidbodyConstraints;
    const RigidbodyConstraints frozen = rigidbody.constraints();
    const btVector3 linear = FreeAxes(frozen, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    const btVector3 angular = FreeAxes(frozen, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    // The factors keep contacts from pushing along frozen axes during the step, and the products
    // below remove speed already there: with Y frozen, (1, 2, 3) becomes (1, 0, 3).
    body_->setLinearFactor(linear);
    body_->setAngularFactor(angular);
    body_->setLinearVelocity(ToBullet(v) * linear);
    body_->setAngularVelocity(ToBullet(w) * angular);
    // Kept from before the step, as contacts will change the body's velocity.
    impactVelocity_ = ToEngine(body_->getLinearVelocity());
}

void BodyEntry::WritePose() {
    // A kinematic body that was not moved through the pending pose follows its Transform, so
    // nothing is written back.
    if (!body_ || (rigidbody.isKinematic() && !moved_)) return;
    const btTransform pose = BulletPoseOfObject();
    transform_.SetPosition(ToEngine(pose.getOrigin()));
    transform_.SetRotation(ToEngine(pose.getRotation()));
}

void BodyEntry::RecordPose() {
    // Read back from the Transform, so that SyncPose() compares exactly the values the Transform
    // itself returns.
    lastPosition_ = transform_.position();
    lastRotation_ = transform_.rotation();
    // A kinematic body placed by MovePosition/MoveRotation takes its pose back from the Transform
    // at the next sync, as if moved by hand.
    if (!rigidbody.isKinematic() || !moved_) posedAt_ = Transform::ChangeClock();
}

void BodyEntry::PullVelocity() {
    if (!body_) return;
    if (rigidbody.isKinematic()) {
        // Only the velocity Bullet derived from the movement is noted; the Rigidbody's own
        // velocities stay as they were.
        impactVelocity_ = ToEngine(body_->getLinearVelocity());
        return;
    }
    rigidbody.velocity_ = ToEngine(body_->getLinearVelocity());
    rigidbody.angularVelocity_ = ToEngine(body_->getAngularVelocity());
}

// Build() adds the child shapes in the order of parts_, so Bullet's child index is also the index
// here.
ColliderEntry* BodyEntry::PartAt(int index) const {
    return index >= 0 && index < static_cast<int>(parts_.size()) ? parts_[static_cast<std::size_t>(index)]
                                                                 : nullptr;
}

// Without a built body the Transform is the only source of the pose.
Vector3 BodyEntry::Position() const {
    return body_ ? ToEngine(BulletPoseOfObject().getOrigin()) : transform_.position();
}

Quaternion BodyEntry::Rotation() const {
    return body_ ? ToEngine(BulletPoseOfObject().getRotation()) : transform_.rotation();
}

// In the object's own space, and as of the last Build(), where principal_ is set.
Vector3 BodyEntry::LocalCenterOfMass() const { return ToEngine(principal_.getOrigin()); }

BodyEntry* BodyEntry::Of(const btCollisionObject& object) {
    // The cast relies on the user pointer of a btRigidBody being a BodyEntry, as Build() sets it.
    // Other objects are looked up as standalone colliders, and the answer is null when there is
    // none.
    if (const btRigidBody* rb = btRigidBody::upcast(&object))
        return static_cast<BodyEntry*>(rb->getUserPointer());
    const ColliderEntry* c = ColliderEntry::OfStandalone(object);
    return c ? c->body : nullptr;
}

}  // namespace engine
