#include "app/AutoplayBroadsides.h"

#include <cmath>

#include "app/AutoplayInput.h"
#include "battle/BoatController.h"
#include "battle/EnemyShip.h"
#include "battle/MainScript.h"
#include "platform/math/Mathf.h"

namespace {

using namespace autoplay;

// The older battle screen, as the scene lays it out.
constexpr const char* kShip = "Ship";
constexpr const char* kLeft = "Canvas/LeftButton";
constexpr const char* kRight = "Canvas/RightButton";
constexpr const char* kCentre = "Canvas/CentrButton";
constexpr const char* kFire = "Canvas/FireButton";
constexpr const char* kBoard = "Canvas/SturmButton";

// The port side's balls, the slower ones, fall into the sea about 75 off the side.
constexpr float kGunReach = 70;
// Degrees off the bow within which the enemy counts as abeam: a side's guns bear on it.
constexpr float kBearsFrom = 45;
constexpr float kBearsTo = 135;
// The enemy's bar empties at this rate a second; the player's, at the enemy's class times this
// much health a second.
constexpr float kEnemyBarDrain = 1.5f;
constexpr float kHealthDrainPerClass = 50;
constexpr float kEnemyHealthPerClass = 10;  // the full bar of an enemy of class 1
// The share of the full health a boarding must leave.
constexpr float kBoardingMargin = 0.25f;

}  // namespace

void AutoplayBroadsides::AfterFrame(float distance, float bearing) {
    const float offBow = std::fabs(bearing);
    const bool bears = distance < kGunReach && offBow > kBearsFrom && offBow < kBearsTo;
    Choose(!bears ? Side::Centre : bearing > 0 ? Side::Right : Side::Left);
    Fire();
    Board();
}

void AutoplayBroadsides::Choose(Side side) {
    if (side == chosen_) return;
    struct SideButton {
        Held<engine::Button>& held;
        const char* path;
    };
    const SideButton button = side == Side::Left    ? SideButton{refs_.left, kLeft}
                              : side == Side::Right ? SideButton{refs_.right, kRight}
                                                    : SideButton{refs_.centre, kCentre};
    if (Click(button.held, button.path)) chosen_ = side;
}

// The fire button shows while a side is chosen; its fill is full once the guns have reloaded.
void AutoplayBroadsides::Fire() {
    if (chosen_ == Side::Centre || !CanPress(refs_.fire, kFire)) return;
    const engine::Image* reload = ShownAt(refs_.reload, kFire);
    if (reload && reload->fillAmount < 1) return;
    Click(refs_.fire, kFire);
}

void AutoplayBroadsides::Board() {
    if (!CanPress(refs_.board, kBoard)) return;
    const BoatController* boat = ShownAt(refs_.boat, kShip);
    const EnemyShip* enemy = boat ? boat->SturmEnemy.Get() : nullptr;
    if (!enemy) return;
    const MainScript::Statics& battle = MainScript::S();
    const float left = battle.health - BoardingCost(enemy->GetEnemyHealth(), enemy->TypeOfShip);
    if (left < kBoardingMargin * battle.maxHealth) return;
    Click(refs_.board, kBoard);
}

float AutoplayBroadsides::BoardingCost(float enemyHealth, int enemyClass) {
    const auto type = static_cast<float>(enemyClass);
    const float enemyBar = engine::Mathf::Clamp01(enemyHealth / (kEnemyHealthPerClass * type));
    return enemyBar / kEnemyBarDrain * type * kHealthDrainPerClass;
}
