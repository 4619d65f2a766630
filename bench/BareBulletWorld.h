#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// A Bullet world driven by Bullet's own calls, without the engine, that mirrors the engine's
// Bullet world: copies of its objects (shapes, poses, masses, inertia, velocities, flags and
// friction) under Bullet's usual set-up, gravity (0, -9.81, 0) and default filtering (static
// objects meet only moving ones). Copies are filed under the key of the engine component that
// owns the source object.
class BareBulletWorld {
public:
    BareBulletWorld();
    ~BareBulletWorld();
    BareBulletWorld(const BareBulletWorld&) = delete;
    BareBulletWorld& operator=(const BareBulletWorld&) = delete;

    // Takes the state of the engine's world as it is now: objects that appeared there are copied,
    // those gone are dropped, and every copy takes its source's pose, velocities and bounds.
    // False when a shape is of a kind this copy does not know.
    bool Mirror(const btCollisionWorld& engineWorld);
    int objectCount() const { return static_cast<int>(copies_.size()); }
    int bodyCount() const;

    // One fixed step.
    void Step(btScalar dt) { world_->stepSimulation(dt, 1, dt); }
    // Moves the copy filed under `key` by hand, bounds included, so that the next query sees it.
    void Place(std::uint64_t key, const btTransform& pose);
    // Bullet's nearest-hit ray test of the segment.
    bool RayTest(const btVector3& from, const btVector3& to) const;

    const btCollisionWorld& world() const { return *world_; }

private:
    struct Copy {
        const btCollisionObject* source = nullptr;
        std::vector<std::unique_ptr<btCollisionShape>> shapes;  // the shape, then its parts
        std::unique_ptr<btCollisionObject> object;
    };
    Copy Make(const btCollisionObject& source);
    void Add(Copy& copy);
    void Remove(Copy& copy);

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::map<std::uint64_t, Copy> copies_;
};
