/*
 * Builds the hangar's camera, sea and row of ships, then hands back references to the camera
 * script and to each ship's controller. The ships share one wave controller on their parent
 * object, and each ship adds its own model to it while being built.
 */
#include "scenes/HangarShips.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "scenes/SeaPlane.h"
#include "scenes/ShipModel.h"
#include "shell/CameraViewPortOnShip.h"
#include "shell/PayableShip.h"
#include "shell/ShipAssets.h"
#include "shell/ShipImageButton.h"
#include "shell/ShipShopWaveController.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr float kShipSpacing = 60;  // along x, wide enough for the frigate's 40-unit hull
// Where the camera looks at a ship from: off its starboard bow, a little above the deck.
constexpr Vector3 kViewFromShip{28, 10, -30};
constexpr Vector3 kLookAtOnShip{0, 4, 0};
// Indexed like kTypes, so a new ship class needs an entry here too.
constexpr float kBobbing[] = {0.3f, 0.35f, 0.4f, 0.5f};  // bigger ships swing further

GameObject* BuildShip(GameObject& ships, ShipType type, int index, ShipShopWaveController& wave) {
    const auto core = ShipAssets::Get(type);
    GameObject* ship = GameObject::Create(core->ShipName, &ships.transform());
    ship->transform().SetLocalPosition({kShipSpacing * static_cast<float>(index), 0, 0});
    ship->AddComponent<ShipCoreController>()->shipCore = core;
    auto* payable = ship->AddComponent<PayableShip>();
    payable->shipCore = core;
    payable->keyPrefs = BoughtKey(type);

    GameObject* viewPort = GameObject::Create("ViewPort", &ship->transform());
    viewPort->transform().SetLocalPosition(kViewFromShip);
    // LookAt takes a world point, so the ship must already stand in its place: the third ship, at
    // x = 120, is viewed from (148, 10, -30) towards (120, 4, 0).
    viewPort->transform().LookAt(ship->transform().TransformPoint(kLookAtOnShip));
    ship->AddComponent<CameraViewPortOnShip>()->cameraViewPort = viewPort;

    auto* sprites = ship->AddComponent<ShipImageButton>();
    sprites->selectedShip = core->ShipName + "_selected";
    sprites->notSelectedShip = core->ShipName + "_not_selected";

    GameObject* model = GameObject::Create("Model", &ship->transform());
    BuildShipModel(*model, type);
    // Only the model bobs; the view point is its sibling under the ship and so stays steady.
    wave.ships.push_back({kBobbing[index], model, 0});
    return ship;
}

}  // namespace

// Built from the ship's name, so renaming a ship changes its key and the flag saved under the old
// one is no longer found.
std::string BoughtKey(ShipType type) { return "ShipBought_" + ShipAssets::Get(type)->ShipName; }

HangarShips BuildHangarShips() {
    HangarShips hangar;
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    // Four ships stand at x = 0, 60, 120 and 180, so 1.5 spacings, x = 90, is the middle of the
    // row.
    camera->transform().SetPosition({kShipSpacing * 1.5f, 40, -120});
    camera->transform().LookAt({kShipSpacing * 1.5f, 0, 0});
    camera->AddComponent<engine::Camera>();
    hangar.camera = camera->AddComponent<CameraShowShip>();

    BuildSeaPlane(nullptr);
    GameObject* ships = GameObject::Create("Ships");
    auto* wave = ships->AddComponent<ShipShopWaveController>();
    for (std::size_t i = 0; i < HangarShips::kTypes.size(); ++i)
        hangar.ships[i] = BuildShip(*ships, HangarShips::kTypes[i], static_cast<int>(i), *wave)
                              ->GetComponent<ShipCoreController>();
    return hangar;
}

}  // namespace scenes
