#pragma once
#include <vector>

#include "battle/Cores.h"
#include "battle/DirectionAttack.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Widgets.h"

class EnemyShip;
class ShipPlayer;

// The older branch's battle screen, one per older battle scene: the side choice and its
// broadsides, the aim height, the camera that follows the ship's camera point, boarding, the
// hit flash and the ship's sinking.
class BoatController : public engine::Component {
public:
    struct Statics {
        engine::Ref<BoatController> instance;
        bool DamageNow = false;       // the hit flash runs
        bool DamageNowSound = false;  // play the hit sound once
    };
    static Statics& S();

    // Template values; the ship setter fills the ship's own parts.
    std::vector<engine::Ref<engine::GameObject>> LeftGuns, RightGun;
    std::vector<Cores> One_Core;  // element 0's model is the cannonball
    engine::Prefab ExplosionShoot, ExplosionBig;
    engine::Ref<engine::GameObject> Cam, CamParent, PCentr, PCentrStart, tShip;
    engine::Ref<engine::GameObject> gunAiming, PLeft, PRight;
    engine::Ref<engine::GameObject> Point;    // the aim marker
    engine::Ref<engine::Image> imFireButton;  // its fill shows the reload
    engine::Ref<engine::GameObject> FireSprite, CButton, ParusButton, YakorButton, SturmButton, SturmSprite;
    engine::Ref<engine::Text> textCoresCountLabel;
    engine::Ref<engine::Image> LifeLine, SturmPl, SturmEn;
    engine::Ref<EnemyShip> SturmEnemy;  // the enemy to board

    // Run time.
    bool isLEFT = false, isRIGHT = false, isCENTR = false;
    bool isAtack = false;  // a broadside or its reload runs
    bool isSturm = false;  // boarding runs
    bool ShipSturmButton = false;
    float HighAtack = 0;  // aim height, -3 to 3
    float damage = 0;     // per ball
    float speedReload = 0;
    int isBetween = 0;  // 0 free, 1 battle view, 2 leaving it
    float AtackTimer = 1;
    bool isDrown = false;
    engine::Ref<ShipPlayer> ship;

    static constexpr float kBoardingSeconds = 0.7f;
    static constexpr float kBoardingTimeScale = 0.2f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The side buttons; the direction is not read.
    void SelectLeft(DirectionAttack direction);
    void SelectRight(DirectionAttack direction);
    void SelectCentr(DirectionAttack direction);
    // A broadside from the chosen side, then the reload; nothing from the centre or without cores.
    void ShipAtack();
    void PointUp();
    void PointDown();
    // Boards SturmEnemy, when CanBoard.
    void ShipSturm();
    // An enemy to board, no boarding running, the ship afloat and the battle running (a boarding
    // ends by restoring the time scale, which would run the battle on behind a pause or the shop).
    bool CanBoard() const;
    // The sail button swaps for the anchor button, and back.
    void GetParusButton();
    void GetYakorButton();
    void CamToBetween(engine::GameObject* target);
    void CamBackCentre();
    void Drown();

private:
    engine::Routine FirstFrame();
    engine::Routine Reload();
    engine::Routine Boarding();
    void FollowCamera();
    void ViewBetween();
    void LeaveView();
    void DrainBoardingBars();
    void EndBoarding();
    void FireLeft(engine::GameObject& gun, int index);
    void FireRight(engine::GameObject& gun);
    engine::GameObject& Ball(const engine::Transform& gun, engine::Vector3 at, engine::Vector3 force);
    void ShowCores();
    void Select(bool left, bool right, bool centre);
    void OfferFire();

    engine::Ref<engine::GameObject> betweenTarget_;
    float leaveK_ = 0;
};
