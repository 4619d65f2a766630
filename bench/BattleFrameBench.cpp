#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

#include "BareBulletWorld.h"
#include "BenchOptions.h"
#include "EngagedBattle.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderEntry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayQuery.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The segment Bullet is asked to test for an endless ray, as the engine casts it.
std::pair<btVector3, btVector3> Segment(const btCollisionWorld& world, engine::Vector3 origin,
                                        engine::Vector3 direction) {
    const engine::RayQuery query{origin, direction, engine::Physics::kInfinity, engine::Physics::kAllLayers,
                                 engine::QueryTriggers::Collide};
    const float length = query.Length(world);
    return {engine::ToBullet(origin), engine::ToBullet(origin + direction.Normalized() * length)};
}

// The engine's aiming rays of one frame, in seconds: each after its gun group moved, as in the
// frame, where every ship casts its ray while the others' agents move theirs. The move itself (the
// same pose again) is the game's part and is not timed.
double EngineRays(const std::vector<EngagedBattle::Fighter>& fighters) {
    double busy = 0;
    engine::RaycastHit hit;
    for (const EngagedBattle::Fighter& f : fighters) {
        f.leader->SetPositionAndRotation(f.leader->position(), f.leader->rotation());
        const engine::Vector3 origin = f.leader->position(), direction = f.leader->forward();
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(
            engine::Physics::Raycast(origin, direction, engine::Physics::kInfinity, hit));
        busy += Since(start);
    }
    return busy;
}

// The same frame in the bare world, in seconds: each hull placed by hand and its ship's ray cast
// with btCollisionWorld::rayTest, then one step.
double BareFrame(BareBulletWorld& bare, const std::vector<EngagedBattle::Fighter>& fighters) {
    double busy = 0;
    for (const EngagedBattle::Fighter& f : fighters) {
        const std::uint64_t hull = engine::PhysicsKey(*f.hull);
        const btTransform pose = engine::PhysicsWorld::Get().FindCollider(hull)->WorldTransform();
        const engine::Vector3 origin = f.leader->position(), direction = f.leader->forward();
        const Clock::time_point start = Clock::now();
        bare.Place(hull, pose);
        const auto [from, to] = Segment(bare.world(), origin, direction);
        benchmark::DoNotOptimize(bare.RayTest(from, to));
        busy += Since(start);
    }
    const Clock::time_point start = Clock::now();
    bare.Step(static_cast<btScalar>(engine::Time::fixedDeltaTime()));
    return busy + Since(start);
}

// Frames of a battle in which `engaged` enemies fight the player's ship, each frame one physics
// step; the time is the whole engine frame. After every frame a bare Bullet world takes a copy of
// the engine's Bullet objects and does that frame's physics with Bullet's own calls: the hulls
// placed, the enemies' aiming rays, one step. The engine's physics share of a frame is its step
// (pose sync, Bullet's step, poses and contacts back), timed inside the frame, and the same aiming
// rays through Physics::Raycast, cast again after the frame.
void BM_BattleFrame(benchmark::State& state) {
    const int engaged = static_cast<int>(state.range(0));
    EngagedBattle battle(engaged);
    if (!battle.error().empty()) {
        state.SkipWithError(battle.error().c_str());
        return;
    }
    const btCollisionWorld& engineWorld = engine::PhysicsWorld::Get().collisionWorld();
    BareBulletWorld bare;
    double frameSeconds = 0, physicsSeconds = 0, bulletSeconds = 0, objects = 0, bodies = 0;
    for (auto _ : state) {
        const EngagedBattle::FrameTimes times = battle.Frame();
        state.SetIterationTime(times.frame);
        const std::vector<EngagedBattle::Fighter> fighters = battle.Fighters();
        if (!battle.error().empty() || static_cast<int>(fighters.size()) != engaged) {
            state.SkipWithError(battle.error().empty() ? "an enemy left the fight" : battle.error().c_str());
            return;
        }
        if (!bare.Mirror(engineWorld)) {
            state.SkipWithError("the bare world cannot copy a shape");
            return;
        }
        frameSeconds += times.frame;
        physicsSeconds += times.step + EngineRays(fighters);
        bulletSeconds += BareFrame(bare, fighters);
        objects += bare.objectCount();
        bodies += bare.bodyCount();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["engaged"] = engaged;
    state.counters["rays"] = engaged;  // per frame
    state.counters["objects"] = objects / frames;
    state.counters["bodies"] = bodies / frames;
    state.counters["frame_us"] = frameSeconds / frames * 1e6;
    state.counters["physics_us"] = physicsSeconds / frames * 1e6;
    state.counters["bullet_us"] = bulletSeconds / frames * 1e6;
    state.counters["physics_vs_bullet"] = physicsSeconds / bulletSeconds;
    state.counters["frame_vs_bullet"] = frameSeconds / bulletSeconds;
}
BENCHMARK(BM_BattleFrame)
    ->ArgName("engaged")
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);


}  // namespace
