/*
 * Registers a mesh builder under a name for each model, then lets scene content attach a renderer
 * by that name. The name functions are used for registering and are meant for lookup as well, so
 * both sides spell a ship's parts alike. Ship models pair a layout with a paint, while the rest
 * need a size or nothing. Run the installation before adding models, because a renderer takes its
 * bounds from the registered mesh at the moment it is added.
 */
#include "scenes/Models.h"

#include "platform/render/MeshLibrary.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/PortShop.h"
#include "scenes/ShipLayout.h"
#include "scenes/meshes/BallModels.h"
#include "scenes/meshes/BonusModels.h"
#include "scenes/meshes/EffectModels.h"
#include "scenes/meshes/FlagModel.h"
#include "scenes/meshes/GullModel.h"
#include "scenes/meshes/HullModel.h"
#include "scenes/meshes/MarkerModels.h"
#include "scenes/meshes/PortModel.h"
#include "scenes/meshes/RigModel.h"
#include "scenes/meshes/SailModel.h"
#include "scenes/meshes/SeaModel.h"
#include "scenes/meshes/ShipPaint.h"

namespace scenes {

namespace {

using engine::MeshLibrary;

constexpr float kSeaTiles = 160;     // across the sea's disc: a tile of 50 on the battle's sea
constexpr float kBallRadius = 0.5f;  // the balls' colliders
constexpr float kTrailWidth = 0.6f;

// The ending shared by a player ship's four part names. A value outside the enum gives "ship", and
// no model is registered under a name such as "hull_ship".
const char* TypeName(ShipType type) {
    switch (type) {
        case ShipType::Corvette:
            return "corvette";
        case ShipType::Shooner:
            return "shooner";
        case ShipType::Drakar:
            return "drakar";
        case ShipType::Frigate:
            return "frigate";
    }
    return "ship";
}

void InstallShips() {
    for (ShipType type : {ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate}) {
        const ShipLayout layout = PlayerShipLayout(type);
        const ShipPaint paint = PlayerShipPaint(type);
        // The builders capture by value: layout and paint are locals of this pass of the loop, and
        // a reference to them would dangle if a builder ran later.
        MeshLibrary::Register(models::Hull(type), [=] { return HullMesh(layout, paint); });
        MeshLibrary::Register(models::Rig(type), [=] { return RigMesh(layout); });
        MeshLibrary::Register(models::Sail(type), [=] { return SailMesh(layout, paint); });
        MeshLibrary::Register(models::Flag(type), [=] { return FlagMesh(layout, paint.flag); });
    }
    // Enemy classes count from 1 up to and including kEnemyClasses. Their sails are part of the
    // rig mesh, so a class has two models where a player ship has four.
    for (int type = 1; type <= kEnemyClasses; ++type) {
        const ShipLayout layout = EnemyShipLayout(type);
        const ShipPaint paint = EnemyShipPaint(type);
        MeshLibrary::Register(models::EnemyHull(type), [=] { return HullMesh(layout, paint); });
        MeshLibrary::Register(models::EnemyRig(type), [=] { return RiggedWithSailsMesh(layout, paint); });
    }
}

}  // namespace

namespace models {
std::string Hull(ShipType type) { return std::string("hull_") + TypeName(type); }
std::string Rig(ShipType type) { return std::string("rig_") + TypeName(type); }
std::string Sail(ShipType type) { return std::string("sail_") + TypeName(type); }
std::string Flag(ShipType type) { return std::string("flag_") + TypeName(type); }
// Any number makes a name, but only classes 1 to kEnemyClasses have a model behind it.
std::string EnemyHull(int typeOfShip) { return "enemy_hull_" + std::to_string(typeOfShip); }
std::string EnemyRig(int typeOfShip) { return "enemy_rig_" + std::to_string(typeOfShip); }
}  // namespace models

void InstallModels() {
    InstallShips();
    MeshLibrary::Register(models::kSea, [] { return SeaMesh(kSeaTiles); });
    // The bounds are a radius, so the mesh gets twice that, 2 * 1.5 = 3. A change to kGullBounds
    // resizes the gull along with its sphere.
    MeshLibrary::Register(models::kGull, [] { return GullMesh(2 * models::kGullBounds); });
    MeshLibrary::Register(models::kCannonBall, [] { return CannonBallMesh(kBallRadius); });
    MeshLibrary::Register(models::kBallTrail, [] { return BallTrailMesh(kTrailWidth); });
    MeshLibrary::Register(models::kCannon, CannonMesh);
    MeshLibrary::Register(models::kShotFlash, ShotFlashMesh);
    MeshLibrary::Register(models::kHitBurst, HitBurstMesh);
    MeshLibrary::Register(models::kSinkingBlast, SinkingBlastMesh);
    MeshLibrary::Register(models::kDeckFire, DeckFireMesh);
    MeshLibrary::Register(models::kSmoke, SmokeMesh);
    MeshLibrary::Register(models::kSeaBonus, SeaBonusMesh);
    MeshLibrary::Register(models::kBonusLight, BonusLightMesh);
    MeshLibrary::Register(models::kArcMark, ArcMarkMesh);
    MeshLibrary::Register(models::kAimMarker, AimMarkerMesh);
    MeshLibrary::Register(models::kPort, [] { return PortMesh(kPortZone); });
}

// The renderer keeps the name even when no such mesh is found. The radius is read just once, here,
// so registering the model later doesn't correct the sphere.
engine::MeshRenderer* AddModel(engine::GameObject& object, const std::string& mesh) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    if (const engine::Mesh* model = MeshLibrary::Find(mesh)) renderer->boundsRadius = model->Radius();
    return renderer;
}

engine::MeshRenderer* AddModel(engine::GameObject& object, const std::string& mesh, float boundsRadius) {
    auto* renderer = AddModel(object, mesh);
    // Replaces the radius that the other overload has just taken from the mesh, so the caller's
    // value wins whether or not the model is installed.
    renderer->boundsRadius = boundsRadius;
    return renderer;
}

}  // namespace scenes
