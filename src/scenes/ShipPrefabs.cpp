#include "scenes/ShipPrefabs.h"

#include <string>

#include "battle/SailController.h"
#include "battle/ShipElementHolder.h"
#include "battle/SteeringWheelController.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/GunPrefabs.h"
#include "shell/ShipAssets.h"
#include "shell/ShipCoreController.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// The build of one ship: hull size (width, height, length) and where its masts stand. A hull of
// 30 or more catches 7 of the 9 balls of the heaviest enemy's volley, spread 5 apart on its beam.
struct ShipLayout {
    Vector3 hull;
    std::vector<float> mastsZ;  // bow first
    float mastHeight;
};

ShipLayout LayoutOf(ShipType type) {
    switch (type) {
        case ShipType::Corvette:
            return {{8, 4, 30}, {5, -4}, 14};
        case ShipType::Shooner:
            return {{9, 5, 32}, {7, -6}, 16};
        case ShipType::Drakar:
            return {{7, 3, 30}, {3, -5}, 12};
        case ShipType::Frigate:
            return {{12, 6, 40}, {10, 0, -10}, 20};
    }
    return {};
}

GameObject* Part(const std::string& name, GameObject& ship, Vector3 position) {
    GameObject* part = GameObject::Create(name, &ship.transform());
    part->transform().SetLocalPosition(position);
    return part;
}

// Three guns a side, just outside the hull at deck height, so the balls clear their own ship.
std::vector<engine::Vector3> GunPoints(const ShipLayout& layout, float side) {
    const float x = side * (layout.hull.x / 2 + 1);
    const float y = layout.hull.y / 2;
    const float z = layout.hull.z / 4;
    return {{x, y, -z}, {x, y, 0}, {x, y, z}};
}

void BuildShip(GameObject& root, ShipType type) {
    const ShipLayout layout = LayoutOf(type);
    const float deck = layout.hull.y / 2;
    const float stern = -layout.hull.z / 2;

    root.AddComponent<ShipCoreController>()->shipCore = ShipAssets::Get(type);
    ArmShip(root, GunPoints(layout, -1), GunPoints(layout, 1));
    auto* holder = root.AddComponent<ShipElementHolder>();
    root.AddComponent<engine::Animator>();
    root.AddComponent<SailController>();
    root.AddComponent<SteeringWheelController>();

    GameObject* hull = Part("Hull", root, {});
    hull->SetTag("Player");
    hull->AddComponent<engine::BoxCollider>()->SetSize(layout.hull);

    for (std::size_t i = 0; i < layout.mastsZ.size(); ++i)
        holder->tMasSails.emplace_back(
            Part("Sail" + std::to_string(i), root, {0, deck + layout.mastHeight * 0.6f, layout.mastsZ[i]}));
    holder->tFlag = Part("Flag", root, {0, deck + layout.mastHeight, layout.mastsZ.front()});
    holder->tHandWheel = Part("HelmWheel", root, {0, deck + 1.5f, stern + 3});
    holder->tKill = Part("Rudder", root, {0, -deck / 2, stern});
    // The battle camera's rest view: behind and above the stern, looking down over the bow. The
    // centre point moves while the camera frames a fight; the start point keeps the rest pose.
    for (const char* name : {"CamCentre", "CamStart"}) {
        GameObject* point = Part(name, root, {0, layout.mastHeight, stern * 4});
        point->transform().SetLocalEulerAngles({15, 0, 0});
        (std::string(name) == "CamCentre" ? holder->tCamCentre : holder->tCamStart) = point;
    }
    holder->tCamLeft = Part("CamLeft", root, {-layout.hull.z * 1.5f, layout.mastHeight * 0.6f, 0});
    holder->tCamRight = Part("CamRight", root, {layout.hull.z * 1.5f, layout.mastHeight * 0.6f, 0});
}

}  // namespace

engine::Prefab ShipPrefab(ShipType type) {
    return {ShipAssets::Get(type)->ShipName, [type](GameObject& root) { BuildShip(root, type); }};
}

std::vector<engine::Prefab> InstallShipPrefabs() {
    std::vector<engine::Prefab> prefabs;
    for (ShipType type : {ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate}) {
        prefabs.push_back(ShipPrefab(type));
        ShipAssets::Get(type)->MoldkitShip = prefabs.back();
    }
    return prefabs;
}

}  // namespace scenes
