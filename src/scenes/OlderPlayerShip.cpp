#include "scenes/OlderPlayerShip.h"

#include <string>

#include "battle/BoardingTargetFinder.h"
#include "battle/BoatController.h"
#include "battle/DetectAllShips.h"
#include "battle/ShipPlayer.h"
#include "battle/ShipSetterGame.h"
#include "battle/SteeringWheelController.h"
#include "battle/WindDetector.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "scenes/GunPrefabs.h"
#include "scenes/Models.h"
#include "scenes/ShipLayout.h"
#include "scenes/ShipModel.h"
#include "scenes/WindIndicator.h"
#include "shell/ShipAssets.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// The body as the newer branch has it; the engine's friction alone sets the top speed (about
// 10 with the wind astern, 4 into it).
constexpr float kShipMass = 1000;
constexpr float kShipAngularDrag = 1.5f;

constexpr ShipType kModels[] = {ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate};
constexpr int kGunsPerSide = 4;
constexpr float kGunSpacing = 4;
// A broadside's extra balls leave from the gun's own frame at its local position plus
// (.., -10, ..), so the row's height counts once and the gun's twice: a row 4 below the keel
// line with guns 7 above it fires the first balls from a height of 3 and the extras from the
// water line, all of them within reach of a hull on the water out to about 100.
constexpr float kRowHeight = -4;
constexpr float kGunHeight = 7;

GameObject* Part(const std::string& name, GameObject& parent, Vector3 position) {
    GameObject* part = GameObject::Create(name, &parent.transform());
    part->transform().SetLocalPosition(position);
    return part;
}

// A row of guns along the side, facing out of it; the guns stand along the row's own x axis.
std::vector<engine::Ref<GameObject>> GunRow(const char* name, GameObject& model, const ShipLayout& layout,
                                            float side) {
    GameObject* row = Part(name, model, {side * (layout.hull.x / 2 + 2), kRowHeight, 0});
    row->transform().SetLocalRotation(engine::Quaternion::LookRotation({side, 0, 0}));
    std::vector<engine::Ref<GameObject>> guns;
    for (int i = 0; i < kGunsPerSide; ++i) {
        GameObject* gun =
            Part("Gun" + std::to_string(i), *row,
                 {kGunSpacing * (static_cast<float>(i) - (kGunsPerSide - 1) / 2.0f), kGunHeight, 0});
        AddModel(*gun, models::kCannon);
        guns.emplace_back(gun);
    }
    return guns;
}

ShipParams BuildModel(GameObject& ship, ShipType type) {
    const ShipLayout layout = PlayerShipLayout(type);
    ShipParams params;
    params.shipType = type;
    params.name = ShipAssets::Get(type)->ShipName;
    params.vCollider = layout.hull;
    std::string name = params.name;
    name[0] = static_cast<char>(name[0] - 'a' + 'A');
    GameObject* model = Part(name, ship, {});
    params.objShip = model;
    params.animShip = model->AddComponent<engine::Animator>();
    const ShipModelParts parts = BuildShipModel(*model, type);
    params.tMasSails = parts.sails;
    params.tFlag = parts.flag;
    const float deck = layout.deck();
    const float stern = -layout.hull.z / 2;
    params.tHandWheel = Part("HelmWheel", *model, {0, deck + 1.5f, stern + 3});
    params.tKill = Part("Rudder", *model, {0, -deck / 2, stern});
    params.tCamCentre = Part("CamCentre", *model, {0, layout.mastHeight, stern * 4});
    params.tCamCentre->transform().SetLocalEulerAngles({15, 0, 0});
    params.tCamLeft = Part("CamLeft", *model, {-layout.hull.z * 1.5f, layout.mastHeight * 0.6f, 0});
    params.tCamRight = Part("CamRight", *model, {layout.hull.z * 1.5f, layout.mastHeight * 0.6f, 0});
    params.gunAiming = Part("GunAiming", *model, {0, deck, 0});
    params.tGunLeft = GunRow("GunsLeft", *model, layout, -1);
    params.tGunRight = GunRow("GunsRight", *model, layout, 1);
    return params;
}

GameObject* BuildCamera() {
    GameObject* parent = GameObject::Create("CamParent");
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 14, -60});
    camera->transform().LookAt({0, 0, 30});
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::AudioListener>();
    camera->transform().SetParent(&parent->transform());
    return camera;
}

}  // namespace

GameObject* BuildOlderPlayerShip() {
    GameObject* ship = GameObject::Create("Ship");
    ship->SetTag("Player");
    auto* body = ship->AddComponent<engine::Rigidbody>();
    body->SetMass(kShipMass);
    body->SetAngularDrag(kShipAngularDrag);
    auto* hull = ship->AddComponent<engine::BoxCollider>();
    auto* player = ship->AddComponent<ShipPlayer>();
    auto* helm = ship->AddComponent<SteeringWheelController>();

    auto* boat = ship->AddComponent<BoatController>();
    player->MainScr = boat;
    boat->tShip = ship;
    boat->One_Core = {Cores{{}, OlderPlayerCannonBall()}};
    boat->ExplosionShoot = ExplosionShoot();
    boat->ExplosionBig = ExplosionBig();
    boat->Cam = BuildCamera();
    boat->CamParent = &boat->Cam->transform().parent()->gameObject();
    boat->PCentrStart = Part("CamStart", *ship, {0, 16, -64});
    boat->PCentrStart->transform().SetLocalEulerAngles({15, 0, 0});
    boat->Point = Part("AimPoint", *ship, {});
    AddModel(*boat->Point, models::kAimMarker);
    ship->AddComponent<BoardingTargetFinder>()->boat = boat;
    ship->AddComponent<DetectAllShips>();

    auto* setter = ship->AddComponent<ShipSetterGame>();
    setter->boxCollider = hull;
    setter->boatController = boat;
    setter->steeringWheel = helm;
    setter->windDetector = BuildWindIndicator<WindDetector>(*ship);
    for (ShipType type : kModels) setter->ships.push_back(BuildModel(*ship, type));
    return ship;
}

}  // namespace scenes
