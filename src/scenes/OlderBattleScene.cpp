// "Loca_2", the battle of the older player-ship branch. Its objects, by path:
//   ShipStats                 the chosen ship's stats, filled before anything else starts
//   MainScript                the battle state: health, shield, cores, battle money, enemies
//   Ship                      the player's ship (ShipPlayer, BoatController, ShipSetterGame),
//                             tagged "Player"; models "Ship/Corvette" ... "Ship/Frigate", wind and
//                             sails "Ship/WindShow", camera rest point "Ship/CamStart"
//   CamParent/Main Camera     the camera that follows the ship's camera point
//   Wind                      the wind
//   GameMenu, Score           the in-battle menu and the result, as in "Loca_1"
//   Canvas/Wheel              the steering wheel (press, drag, release)
//   Canvas/ParusButton        set sail (shown while the sails are furled)
//   Canvas/YakorButton        anchor: furl the sails (shown while they are set)
//   Canvas/LeftButton, Canvas/RightButton, Canvas/CentrButton
//                             choose the side whose guns fire; the centre fires none
//   Canvas/FireButton         the broadside (shown while a side is chosen; its fill is the reload)
//   Canvas/SturmButton        board the nearest engaged enemy (shown while there is one and
//                             the battle runs)
//   Canvas/SturmSprite        the boarding bars "SturmPl" and "SturmEn"
//   Canvas/CButton            hidden
//   Canvas/CoresCount, Canvas/Money
//                             cannon cores left and the battle money
//   Canvas/MapButton, Canvas/Map/Go1 .. Go3, Canvas/Map/Close
//                             the sea map: "menu", "Loca_1", "Loca_2"
//   Port                      the port's trigger zone, ahead of the ship at (0, 0, 400)
//   Canvas/IntoShop           into the port shop (shown while the ship is in the port)
//   Canvas/ShopPanel          the shop: "Repair", "Cores", "Speed", "CoresPerShot", "Life", "Back"
//   Bonus0 .. Bonus2          sea bonuses along the way to the port
//   Sea                       the water under the ship
//   Canvas/Health, Canvas/Pause, Canvas/Menu, Canvas/Result/...
//                             the health bars, pause, way to the menu and result panel (hidden
//                             until the result), as in "Loca_1"
//   TestCommands              sinks every enemy or the player (for tests and test buttons)
#include "scenes/OlderBattleScene.h"

#include <string>

#include "battle/BoatController.h"
#include "battle/BonusTrigger.h"
#include "battle/MainScript.h"
#include "battle/MapController.h"
#include "battle/PanelHealthController.h"
#include "battle/ShipIndicatorsLoader.h"
#include "battle/WindContorller.h"
#include "foundation/PauseSoundController.h"
#include "foundation/TestCommands.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Widgets.h"
#include "scenes/AudioObjects.h"
#include "scenes/BattleHud.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/Models.h"
#include "scenes/OfferObjects.h"
#include "scenes/OlderBattleScreen.h"
#include "scenes/OlderPlayerShip.h"
#include "scenes/PortShop.h"
#include "scenes/SceneWidgets.h"
#include "scenes/SeaPlane.h"
#include "shell/MoneyAnimator.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Vector3;

struct SeaBonus {
    Vector3 at;
    int size;
};
constexpr SeaBonus kSeaBonuses[] = {{{-30, 0, 120}, 1}, {{40, 0, 240}, 2}, {{0, 0, 330}, 3}};
constexpr float kBonusRadius = 8;

MainScript* BuildBattleState() {
    auto* battle = GameObject::Create("MainScript")->AddComponent<MainScript>();
    for (const engine::Prefab& enemy : OlderEnemyShipTemplates()) battle->One_Ship.push_back({{}, enemy, 0});
    battle->MainEnemy = GameObject::Create("MainEnemy");
    battle->healsShildPanel = GameObject::Find("Canvas/Health")->GetComponent<PanelHealthController>();
    return battle;
}

void BuildSeaBonuses() {
    for (std::size_t i = 0; i < std::size(kSeaBonuses); ++i) {
        GameObject* bonus = GameObject::Create("Bonus" + std::to_string(i));
        bonus->transform().SetPosition(kSeaBonuses[i].at);
        auto* zone = bonus->AddComponent<engine::SphereCollider>();
        zone->SetRadius(kBonusRadius);
        zone->SetIsTrigger(true);
        AddModel(*bonus, models::kSeaBonus);
        auto* trigger = bonus->AddComponent<BonusTrigger>();
        trigger->TypeOfBonus = kSeaBonuses[i].size;
        trigger->BonusLight = {
            {"BonusLight", [](GameObject& light) { AddModel(light, models::kBonusLight); }}};
    }
}

}  // namespace

void BuildOlderBattleScene() {
    GameObject::Create("ShipStats")->AddComponent<ShipIndicatorsLoader>();
    GameObject* canvas = ScreenCanvas("Canvas");
    BuildBattleHud(*canvas);
    MainScript* battle = BuildBattleState();
    GameObject* ship = BuildOlderPlayerShip();
    ship->GetComponent<BoatController>()->LifeLine =
        GameObject::Find("Canvas/Health/HealthFill")->GetComponent<engine::Image>();
    battle->mapController = BuildOlderBattleScreen(*canvas, *ship);
    battle->moneyAnimator = canvas->GetComponent<MoneyAnimator>();
    BuildPortShop(*canvas, *ship, *battle);
    BringBattleMenusToFront(*canvas);
    BuildSeaBonuses();
    GameObject::Create("Wind")->AddComponent<WindContorller>();
    BuildSeaPlane(ship);
    GameObject::Create("TestCommands")->AddComponent<TestCommands>();
    BuildBattleOffers();
    BuildSoundPlayer();
    GameObject::Create("PauseSound")->AddComponent<PauseSoundController>();
}

}  // namespace scenes
