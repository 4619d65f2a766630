#include "scenes/BattleScene.h"

#include <string>

#include "battle/AttackPlayerController.h"
#include "battle/CalculateMoving.h"
#include "battle/CameraSmartWarController.h"
#include "battle/DetectorTarget.h"
#include "battle/EnemySpawnController.h"
#include "battle/HealthPlayerController.h"
#include "battle/ShipMove.h"
#include "battle/StatusShipController.h"
#include "battle/WindContorller.h"
#include "battle/WindDirectionShow.h"
#include "foundation/PauseSoundController.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/AudioObjects.h"
#include "scenes/BattleCanvas.h"
#include "scenes/BattleHud.h"
#include "scenes/DebugWidgets.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/FlatSprite.h"
#include "scenes/MusicPrefabs.h"
#include "scenes/OfferObjects.h"
#include "scenes/SeaAmbience.h"
#include "scenes/ShipPrefabs.h"
#include "scenes/WindIndicator.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

// Water friction alone sets the top speed (thrust balances it near 40): a body drag would cap
// upgraded ships below their speed limit. The angular drag settles a hard turn at about
// 11 degrees a second within a second.
constexpr float kShipMass = 1000;
constexpr float kShipDrag = 0;
constexpr float kShipAngularDrag = 1.5f;

// The arrow over the deck that turns toward the tracked enemy. Its picture lies flat on a child
// (the arrow's own forward axis is where it points), facing the sky, its tip along the arrow.
constexpr float kArrowSize = 8;
void BuildDetector(GameObject& ship) {
    GameObject* arrow = GameObject::Create("TargetArrow", &ship.transform());
    arrow->transform().SetLocalPosition({0, 12, 0});
    engine::SpriteRenderer* sprite = AddFlatPicture(*arrow, "target_arrow", kArrowSize);
    auto* detector = arrow->AddComponent<DetectorTarget>();
    detector->sprArrow = sprite;
    detector->colArrowOn = {1, 0.85f, 0.2f, 1};
}

GameObject* BuildShipRoot() {
    GameObject* ship = GameObject::Create("Ship");
    auto* body = ship->AddComponent<engine::Rigidbody>();
    body->SetMass(kShipMass);
    body->SetDrag(kShipDrag);
    body->SetAngularDrag(kShipAngularDrag);
    ship->AddComponent<StatusShipController>()->moldkitInGameShips = InstallShipPrefabs();
    ship->AddComponent<ShipMove>();
    ship->AddComponent<CalculateMoving>();
    ship->AddComponent<HealthPlayerController>();
    ship->AddComponent<AttackPlayerController>();
    BuildDetector(*ship);
    return ship;
}

// Behind the ship and above it, looking ahead over the bow; the wind starts from behind it.
// It frames the ship from its camera point, and the fight once an enemy is in range.
void BuildCamera(GameObject& ship) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetPosition({0, 18, -50});
    camera->transform().LookAt({0, 0, 30});
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::AudioListener>();
    camera->AddComponent<CameraSmartWarController>()->tShip = &ship;
}

void BuildEnemySpawner() {
    GameObject::Create("EnemySpawner")->AddComponent<EnemySpawnController>()->enemyShips =
        EnemyShipTemplates();
}

}  // namespace

void BuildBattleScene() {
    GameObject* ship = BuildShipRoot();
    BuildWindIndicator<WindDirectionShow>(*ship);
    BuildCamera(*ship);
    GameObject::Create("Wind")->AddComponent<WindContorller>();
    GameObject* canvas = BuildBattleCanvas();
    BuildBattleHud(*canvas);
    BuildTestButtons(*canvas);
    BuildFrameRateLabel();
    BuildBattleOffers();
    BuildEnemySpawner();
    BuildSoundPlayer();
    GameObject::Create("PauseSound")->AddComponent<PauseSoundController>();
    BuildPirateMusic();
    BuildSeaAmbience(*ship);
}

}  // namespace scenes
