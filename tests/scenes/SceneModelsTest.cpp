/*
 * Checks that what the scenes draw agrees with what the game's physics and visibility test work
 * on. The main test boots each scene of the table, requires certain objects to carry a model or a
 * sprite, then puts every mesh renderer through ExpectTrueModel. For the two battles it goes on to
 * the prefabs their components spawn, and to those that the spawned objects spawn in turn. Further
 * tests hold the older battle's hulls against the collider sizes of their types, the flat arrow
 * pictures against their owners' axes, and the hangar's camera against the ship it is sent to.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "battle/Attacked.h"
#include "battle/BoatController.h"
#include "battle/BonusTrigger.h"
#include "battle/CannonBallController.h"
#include "battle/EnemyShip.h"
#include "battle/EnemySpawnController.h"
#include "battle/GullController.h"
#include "battle/GunShoot.h"
#include "battle/MainScript.h"
#include "battle/ShipSetterGame.h"
#include "battle/SplineMove.h"
#include "battle/StatusShipController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UI.h"
#include "scenes/GameScenes.h"
#include "shell/ShipAssets.h"
#include "shell/ShopPanelChoiceBih.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vector3;

constexpr float kTolerance = 1e-3f;  // of a size: float rounding of the models
constexpr float kFilled = 0.9f;      // of a solid collider's size, on every axis, that its model spans

// Starts inside out, with min above max, so that the first point added sets both corners. Without
// a point the size is negative, so a mesh needs at least one vertex before its bounds mean
// anything.
struct Bounds {
    Vector3 min{1e9f, 1e9f, 1e9f}, max{-1e9f, -1e9f, -1e9f};
    void Add(Vector3 p) {
        min = Vector3::Min(min, p);
        max = Vector3::Max(max, p);
    }
    Vector3 size() const { return max - min; }
};

// Lets the checks loop over the axes: 0 is x, 1 is y, and any other number gives z.
float Axis(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// In the model's own space, with no position, rotation or scale applied, which is also the space
// of a collider's centre and size.
Bounds BoundsOf(const engine::Mesh& mesh) {
    Bounds bounds;
    for (const auto& v : mesh.vertices) bounds.Add(v.position);
    return bounds;
}

// Climbs to the root and joins the names on the way back, giving paths such as
// "Ship/WindShow/Arrow0" for the failure messages.
std::string PathOf(const GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent ? PathOf(parent->gameObject()) + "/" + object.name() : object.name();
}

// An object by path, shown or hidden.
const GameObject* FindAny(const std::string& path) {
    // A path without a slash gives npos here, so the root's name is the whole path and the root
    // itself is the answer.
    const std::string rootName = path.substr(0, path.find('/'));
    for (const GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
        if (root->name() != rootName) continue;
        if (rootName == path) return root;
        // Several roots may share a name: when this one lacks the child, the search goes on to the
        // next instead of giving up.
        if (const engine::Transform* found = root->transform().Find(path.substr(rootName.size() + 1)))
            return &found->gameObject();
    }
    return nullptr;
}

// What is drawn is what is there: a model of whole triangles with unit normals, inside the
// renderer's visible-state sphere as the visibility check scales it, and as big as the object's
// solid collider (inside a trigger's zone).
void ExpectTrueModel(const MeshRenderer& renderer) {
    const GameObject& object = renderer.gameObject();
    SCOPED_TRACE(PathOf(object) + " drawn as \"" + renderer.mesh + "\"");
    const engine::Mesh* mesh = engine::MeshLibrary::Find(renderer.mesh);
    // A fatal failure leaves only this function, so the caller's loop still checks the remaining
    // renderers.
    ASSERT_NE(mesh, nullptr) << "no such model";
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    // With the index list known not to be empty, this also proves that the mesh has a vertex,
    // which the bounds below depend on.
    for (std::uint32_t index : mesh->indices) ASSERT_LT(index, mesh->vertices.size());
    for (const auto& v : mesh->vertices) ASSERT_NEAR(v.normal.Magnitude(), 1, kTolerance);

    const engine::Transform& t = object.transform();
    const Vector3 scale = t.lossyScale();
    // A sphere stays a sphere under uneven scale by growing with the largest axis: radius 2 at
    // scale (1, 3, -4) becomes 8. The absolute value keeps a mirrored axis from counting as small.
    const float sphere =
        renderer.boundsRadius * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    float farthest = 0;
    // Measured in world space from the object's position, the sphere's centre, so a model built
    // off its origin needs a larger radius.
    for (const auto& v : mesh->vertices)
        farthest = std::max(farthest, Vector3::Distance(t.TransformPoint(v.position), t.position()));
    EXPECT_LE(farthest, sphere * (1 + kTolerance)) << "outside the visible-state sphere";

    const Bounds bounds = BoundsOf(*mesh);
    if (const auto* box = object.GetComponent<engine::BoxCollider>()) {
        // Half the size plus the tolerance each way: a side of 10 lets the model reach 5.01 from
        // the box's centre.
        const Vector3 low = box->center() - box->size() * (0.5f + kTolerance);
        const Vector3 high = box->center() + box->size() * (0.5f + kTolerance);
        for (int axis = 0; axis < 3; ++axis) {
            SCOPED_TRACE("axis " + std::to_string(axis));
            EXPECT_GE(Axis(bounds.min, axis), Axis(low, axis)) << "below its box";
            EXPECT_LE(Axis(bounds.max, axis), Axis(high, axis)) << "beyond its box";
            // A trigger's zone may be much larger than what is drawn in it, so only a solid box
            // sets a least size: 9 on an axis where the box measures 10.
            if (!box->isTrigger()) {
                EXPECT_GE(Axis(bounds.size(), axis), kFilled * Axis(box->size(), axis)) << "short of its box";
            }
        }
    }
    // Not an alternative to the box: an object with both colliders has to satisfy both.
    if (const auto* ball = object.GetComponent<engine::SphereCollider>()) {
        float reach = 0;
        // Only the farthest vertex counts, so for a solid ball of radius 2 one vertex at 1.8 or
        // more is enough, and none may pass 2.002.
        for (const auto& v : mesh->vertices)
            reach = std::max(reach, Vector3::Distance(v.position, ball->center()));
        EXPECT_LE(reach, ball->radius() * (1 + kTolerance)) << "beyond its sphere";
        if (!ball->isTrigger()) {
            EXPECT_GE(reach, kFilled * ball->radius());
        }
    }
}

// The argument takes in hidden children too, so parts that are switched off at the moment are
// checked as well. A tree without renderers passes, so callers who need something drawn must test
// for that themselves.
void ExpectTrueModels(const GameObject& root) {
    for (const MeshRenderer* renderer : root.GetComponentsInChildren<MeshRenderer>(true))
        ExpectTrueModel(*renderer);
}

// The prefabs a scene's components spawn as the game goes, by what spawns them.
using Spawned = std::vector<std::pair<std::string, engine::Prefab>>;

// Reads the prefabs from the live components, so the list follows the scene's own settings. It
// must run while Loca_1 is active, with each of these components present, because every lookup is
// dereferenced at once.
Spawned BattlePrefabs() {
    Spawned spawned;
    for (const engine::Prefab& ship : engine::FindObjectOfType<StatusShipController>()->moldkitInGameShips)
        spawned.emplace_back("player's " + ship.name, ship);
    for (const engine::Prefab& enemy : engine::FindObjectOfType<EnemySpawnController>()->enemyShips)
        spawned.emplace_back("enemy " + enemy.name, enemy);
    spawned.emplace_back("gull", engine::FindObjectOfType<GullController>()->prefGull);
    spawned.emplace_back("arch mark", engine::FindObjectOfType<SplineMove>()->sphereMoldkit);
    const auto& gun = *engine::FindObjectOfType<GunShoot>()->dataGun;
    spawned.emplace_back("player's ball", gun.MoldkitCannonBall());
    spawned.emplace_back("muzzle flash", gun.ExplosionShoot());
    return spawned;
}

// The counterpart for Loca_2, under the same condition; the lists of balls and bonus lights must
// also hold at least one entry, since the first is taken.
Spawned OlderBattlePrefabs() {
    Spawned spawned;
    for (const Ships& enemy : engine::FindObjectOfType<MainScript>()->One_Ship)
        spawned.emplace_back("enemy " + enemy.model.name, enemy.model);
    const auto* boat = engine::FindObjectOfType<BoatController>();
    spawned.emplace_back("player's ball", boat->One_Core.front().model);
    spawned.emplace_back("muzzle flash", boat->ExplosionShoot);
    spawned.emplace_back("player's sinking", boat->ExplosionBig);
    spawned.emplace_back("bonus light", engine::FindObjectOfType<BonusTrigger>()->BonusLight.front());
    return spawned;
}

// What the spawned objects spawn in their turn: an enemy's balls and effects, a ball's strike.
Spawned SpawnedBy(const GameObject& object) {
    // An object with none of these components gives an empty list, and that is what ends the chain
    // of spawns in the main test.
    Spawned spawned;
    if (const auto* enemy = object.GetComponent<EnemyShip>()) {
        spawned = {{"enemy ball", enemy->One_Core.front()},
                   {"smoke", enemy->Steam},
                   {"fire", enemy->Fire},
                   {"sinking", enemy->ExplosionBig},
                   {"enemy muzzle flash", enemy->ExplosionShoot},
                   {"hit", enemy->ExplosionSmall}};
    }
    if (const auto* ball = object.GetComponent<CannonBallController>())
        spawned.emplace_back("strike", ball->ExplosionSmall);
    if (const auto* ball = object.GetComponent<Attacked>())
        spawned.emplace_back("strike", ball->ExplosionSmall);
    return spawned;
}

// One row per scene. An empty `prefabs` marks a scene whose check ends with the objects it already
// holds.
struct SceneCase {
    const char* scene;
    std::vector<std::string> modelled;  // objects that carry a model
    std::vector<std::string> pictured;  // objects that carry a sprite
    std::function<Spawned()> prefabs;
};
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.scene; }

// The rows stand in build-list order, which the cover test compares one by one, so a new scene
// needs its row at the same place.
const SceneCase kScenes[] = {
    {"SceneCustomCode", {}, {}, nullptr},
    {"menu",
     {"Sea", "Ships/corvette/Model/Hull", "Ships/corvette/Model/Rig", "Ships/corvette/Model/Sail0",
      "Ships/corvette/Model/Flag", "Ships/shooner/Model/Hull", "Ships/drakar/Model/Hull",
      "Ships/frigate/Model/Hull", "Ships/frigate/Model/Sail2"},
     {},
     nullptr},
    {"Loca_1",
     {"Sea", "Ship/corvette(Clone)/Hull", "Ship/corvette(Clone)/Rig", "Ship/corvette(Clone)/Sail0",
      "Ship/corvette(Clone)/Sail1", "Ship/corvette(Clone)/Flag", "Ship/corvette(Clone)/GunLeft0"},
     {"Ship/TargetArrow/Picture", "Ship/WindShow/Arrow0", "Ship/WindShow/WindBack/Picture"},
     BattlePrefabs},
    {"loading", {}, {}, nullptr},
    {"Loca_2",
     {"Sea", "Ship/Corvette/Hull", "Ship/Corvette/Rig", "Ship/Corvette/Sail0", "Ship/Corvette/Flag",
      "Ship/Corvette/GunsLeft/Gun0", "Ship/AimPoint", "Port", "Bonus0", "Bonus2"},
     {"Ship/WindShow/Arrow0", "Ship/WindShow/WindBack/Picture"},
     OlderBattlePrefabs},
};

// The TEST_F cases further down share this fixture but are given no parameter, so they must not
// call GetParam.
class SceneModelsTest : public testing_support::EngineTest, public ::testing::WithParamInterface<SceneCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // Installed but not booted, because each test picks the scene it starts in.
        scenes::InstallGame();
    }
};

TEST(SceneModelsCoverTest, TheTableHasEveryScene) {
    std::vector<std::string> names;
    for (const auto& scene : scenes::BuildList()) names.push_back(scene.name);
    std::vector<std::string> covered;
    for (const SceneCase& c : kScenes) covered.push_back(c.scene);
    // Vectors compare by length and order, so a missing, surplus or moved scene fails here.
    EXPECT_EQ(covered, names);
}

// Every renderer of the scene and of everything its battle spawns draws a model of the run that
// is what the game sees: inside its visible-state sphere and as big as its solid collider.
TEST_P(SceneModelsTest, EverythingShownDrawsATrueModel) {
    const SceneCase& c = GetParam();
    engine->Boot(engine::SceneManager::BuildIndexOf(c.scene));
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, c.scene);
    engine->StepFrames(1);  // the battle spawns the player's ship
    // Named one by one because the sweep below checks only the renderers it finds: a hull that
    // lost its renderer would slip through it unnoticed.
    for (const std::string& path : c.modelled) {
        const GameObject* object = FindAny(path);
        ASSERT_NE(object, nullptr) << path;
        EXPECT_NE(object->GetComponent<MeshRenderer>(), nullptr) << path;
    }
    for (const std::string& path : c.pictured) {
        const GameObject* object = FindAny(path);
        ASSERT_NE(object, nullptr) << path;
        const auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_FALSE(sprite->sprite.empty()) << path;
    }
    for (const GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
        ExpectTrueModels(*root);
    if (!c.prefabs) return;

    Spawned pending = c.prefabs();
    // A worklist that grows as it is walked, hence the index and the size read anew each round. An
    // enemy adds its ball and five effects at the end; when the ball's turn comes, it adds its
    // strike.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        // Copied, not bound by reference, because the push_back below can move the vector's
        // storage.
        const auto [what, prefab] = pending[i];
        SCOPED_TRACE(what);
        // Placed far from the battle. No frame is stepped within this loop, so what was spawned is
        // checked as it was created.
        GameObject* spawned = engine::Instantiate(prefab, {0, 0, -3000}, engine::Quaternion::Identity());
        // Needed beside the model check, which has nothing to complain of when there are no
        // renderers at all.
        EXPECT_FALSE(spawned->GetComponentsInChildren<MeshRenderer>(true).empty()) << "shows nothing";
        ExpectTrueModels(*spawned);
        for (auto& more : SpawnedBy(*spawned)) pending.push_back(std::move(more));
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneModelsTest, ::testing::ValuesIn(kScenes),
                         [](const auto& info) { return std::string(info.param.scene); });

// The older battle's ship shows the model of the chosen type, and every type's hull fills the box
// that the ship's collider takes for it.
TEST_F(SceneModelsTest, TheOlderShipsHullsFillTheCollidersTheirTypesSet) {
    engine->Boot(engine::SceneManager::BuildIndexOf("Loca_2"));
    engine->StepFrames(2);
    const auto* setter = engine::FindObjectOfType<ShipSetterGame>();
    ASSERT_EQ(setter->ships.size(), 4u);
    for (const ShipParams& params : setter->ships) {
        SCOPED_TRACE(params.name);
        // Looked up through the transform, which also finds hidden children, as not all of the
        // four ships need be showing.
        const engine::Transform* found = params.objShip->transform().Find("Hull");
        ASSERT_NE(found, nullptr);
        const GameObject* hull = &found->gameObject();
        // The hull's origin must lie exactly on the ship's, since the comparison below measures
        // the mesh and the collider from the same point.
        EXPECT_EQ(hull->transform().position(), setter->gameObject().transform().position());
        const Bounds bounds = BoundsOf(*engine::MeshLibrary::Find(hull->GetComponent<MeshRenderer>()->mesh));
        const Vector3 half = params.vCollider * 0.5f;
        // Six distances, one per face: above zero the hull sticks out of the box, below zero it
        // falls short. A hull reaching 4.8 where the half size is 5 gives -0.2.
        for (float excess : {bounds.max.x - half.x, bounds.max.y - half.y, bounds.max.z - half.z,
                             -half.x - bounds.min.x, -half.y - bounds.min.y, -half.z - bounds.min.z}) {
            // Both allowances scale with the box's diagonal: a collider of (2, 3, 6) has a
            // diagonal of 7, so the hull may stick out by 0.007 and fall short by 0.7.
            EXPECT_LE(excess, kTolerance * params.vCollider.Magnitude());
            EXPECT_GE(excess, -(1 - kFilled) * params.vCollider.Magnitude());
        }
    }
}

// A flat picture faces the sky with its up along where its owner points; in the battle the
// target arrow turns toward the nearest enemy and the wind indicator into the wind.
TEST_F(SceneModelsTest, TheArrowsPicturesLieFlatPointingAlongTheirOwnersForwardAxes) {
    engine->Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
    // Time for the arrow and the wind indicator to turn away from their starting directions, so
    // that the pictures are tested on owners that have moved.
    engine->StepSeconds(12);
    struct Picture {
        const char* path;
        const char* owner;
    };
    for (const Picture& p :
         {Picture{"Ship/TargetArrow/Picture", "Ship/TargetArrow"},
          Picture{"Ship/WindShow/Arrow0", "Ship/WindShow"}, Picture{"Ship/WindShow/Arrow4", "Ship/WindShow"},
          Picture{"Ship/WindShow/WindBack/Picture", "Ship/WindShow/WindBack"}}) {
        SCOPED_TRACE(p.path);
        ASSERT_NE(FindAny(p.path), nullptr);
        const engine::Transform& picture = FindAny(p.path)->transform();
        const engine::Transform& owner = FindAny(p.owner)->transform();
        EXPECT_LT(Vector3::Angle(picture.up(), owner.forward()), 0.5f);
        // A picture's face looks along its negative forward axis. The margin is wider than for the
        // direction because the pictures hang under the ship and tilt with it.
        EXPECT_LT(Vector3::Angle(-picture.forward(), Vector3::Up()), 10) << "faces the sky";
    }
    // Guards the checks above from passing on an arrow that never moved: it must have left +z, the
    // ship's starting heading, by more than one degree.
    EXPECT_GT(Vector3::Angle(FindAny("Ship/TargetArrow")->transform().forward(), Vector3::Forward()), 1)
        << "the arrow turned";
}

// Each ship the hangar flies the camera to stands in the middle of the view, bobbing.
TEST_F(SceneModelsTest, TheHangarFliesTheCameraToEachShipsModel) {
    engine->Boot(0);
    // At most 20 seconds of steps for the start-up scene to reach the menu; the loop ends as soon
    // as the menu is active.
    for (int i = 0; i < 1200 && engine::SceneManager::GetActiveScene().name != "menu"; ++i)
        engine->Step(1.0 / 60);
    engine->StepFrames(2);
    for (ShipType type : {ShipType::Frigate, ShipType::Shooner, ShipType::Drakar, ShipType::Corvette}) {
        const std::string name = ShipAssets::Get(type)->ShipName;
        SCOPED_TRACE(name);
        GameObject* ship = GameObject::Find("Ships/" + name);
        ASSERT_NE(ship, nullptr);
        // Raises the hangar's event directly instead of pressing its buttons, so the ships can be
        // visited in any order.
        ShopPanelChoiceBih::S().ShowShip.Raise(ship->GetComponent<ShipCoreController>());
        // The flight has to be over by the end of this step, since the view is measured straight
        // after it.
        engine->StepSeconds(1.1);
        const auto* hull = GameObject::Find("Ships/" + name + "/Model/Hull")->GetComponent<MeshRenderer>();
        EXPECT_TRUE(hull->isVisible());
        const Vector3 seen = engine::Camera::main()->WorldToViewportPoint(hull->transform().position());
        // Viewport coordinates run from 0 to 1, so the hull's origin must lie between 0.3 and 0.7
        // across and between 0.25 and 0.75 up.
        EXPECT_NEAR(seen.x, 0.5f, 0.2f);
        EXPECT_NEAR(seen.y, 0.5f, 0.25f);
        const float y = hull->transform().position().y;
        engine->StepSeconds(0.5);
        // Any change of height counts; how far or which way the ship has moved in the half second
        // does not matter.
        EXPECT_NE(hull->transform().position().y, y) << "it bobs";
    }
}

}  // namespace
