/*
 * Makes prefabs whose builder turns an empty root into a battle ship. The layout's measures place
 * the guns, collider, helm and camera points, while BuildShipModel adds the visible parts from the
 * same layout, so the two agree. ShipElementHolder gathers the parts for the game's use, and
 * InstallShipPrefabs stores each prefab in its ship's data.
 */
#include "scenes/ShipPrefabs.h"

#include <string>

#include "battle/SailController.h"
#include "battle/ShipElementHolder.h"
#include "battle/SteeringWheelController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/GunPrefabs.h"
#include "scenes/ShipLayout.h"
#include "scenes/ShipModel.h"
#include "shell/ShipAssets.h"
#include "shell/ShipCoreController.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* Part(const std::string& name, GameObject& ship, Vector3 position) {
    GameObject* part = GameObject::Create(name, &ship.transform());
    part->transform().SetLocalPosition(position);
    return part;
}

// Three guns a side, just outside the hull at deck height, so the balls clear their own ship.
std::vector<engine::Vector3> GunPoints(const ShipLayout& layout, float side) {
    // `side` is -1 or 1 and mirrors x. A Corvette's hull of 8 by 4 by 30 puts its guns at x -5 or
    // 5, height 2, and z -7.5, 0 and 7.5.
    const float x = side * (layout.hull.x / 2 + 1);
    const float y = layout.hull.y / 2;
    const float z = layout.hull.z / 4;
    return {{x, y, -z}, {x, y, 0}, {x, y, z}};
}

void BuildShip(GameObject& root, ShipType type) {
    const ShipLayout layout = PlayerShipLayout(type);
    const float deck = layout.deck();
    const float stern = -layout.hull.z / 2;

    root.AddComponent<ShipCoreController>()->shipCore = ShipAssets::Get(type);
    ArmShip(root, GunPoints(layout, -1), GunPoints(layout, 1));
    auto* holder = root.AddComponent<ShipElementHolder>();
    // The SailOpening that BuildShipModel puts on this same root looks up its Animator there, so
    // the two have to share the object.
    root.AddComponent<engine::Animator>();
    root.AddComponent<SailController>();
    root.AddComponent<SteeringWheelController>();

    const ShipModelParts model = BuildShipModel(root, type);
    model.hull->SetTag("Player");
    model.hull->AddComponent<engine::BoxCollider>()->SetSize(layout.hull);
    holder->tMasSails = model.sails;
    holder->tFlag = model.flag;
    // Both sit at the stern: a Drakar, with deck 1.5 and stern -15, gets its wheel at height 3, z
    // -12, and its rudder at height -0.75, below the water line.
    holder->tHandWheel = Part("HelmWheel", root, {0, deck + 1.5f, stern + 3});
    holder->tKill = Part("Rudder", root, {0, -deck / 2, stern});
    // The battle camera's rest view: behind and above the stern, looking down over the bow. The
    // centre point moves while the camera frames a fight; the start point keeps the rest pose.
    for (const char* name : {"CamCentre", "CamStart"}) {
        // For a Frigate this is height 20 and z -80, three hull half-lengths behind the stern.
        GameObject* point = Part(name, root, {0, layout.mastHeight, stern * 4});
        point->transform().SetLocalEulerAngles({15, 0, 0});
        (std::string(name) == "CamCentre" ? holder->tCamCentre : holder->tCamStart) = point;
    }
    // The side views stand off by one and a half hull lengths, so longer ships are seen from
    // farther away: 60 to each side for a Frigate, at height 12.
    holder->tCamLeft = Part("CamLeft", root, {-layout.hull.z * 1.5f, layout.mastHeight * 0.6f, 0});
    holder->tCamRight = Part("CamRight", root, {layout.hull.z * 1.5f, layout.mastHeight * 0.6f, 0});
}

}  // namespace

engine::Prefab ShipPrefab(ShipType type) {
    // The name is read from the ship's data now, but the builder captures just the type and looks
    // up the data and layout each time it runs.
    return {ShipAssets::Get(type)->ShipName, [type](GameObject& root) { BuildShip(root, type); }};
}

std::vector<engine::Prefab> InstallShipPrefabs() {
    std::vector<engine::Prefab> prefabs;
    for (ShipType type : {ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate}) {
        prefabs.push_back(ShipPrefab(type));
        // Each ship's data gets the prefab just added, so the data and the returned list describe
        // the same ship.
        ShipAssets::Get(type)->MoldkitShip = prefabs.back();
    }
    return prefabs;
}

}  // namespace scenes
