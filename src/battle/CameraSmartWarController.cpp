/*
 * Moves the battle camera in two layers. FixedUpdate always glides the rig toward the camera
 * point, while a coroutine moves that point to frame ship and enemy. Detector events start the
 * coroutine or set isBetween to LeaveWarState, and the coroutine reads that state each frame to
 * leave its framing loop and glide home. Init has to supply the two points first; until then the
 * rig stays where it is.
 */
#include "battle/CameraSmartWarController.h"

#include "battle/DetectorTarget.h"
#include "battle/ShipElementHolder.h"
#include "battle/StatusShipController.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kFollowRate = 5;       // rig glide per second toward the camera point
constexpr float kTurnRate = 0.1f;      // turn of the point per second toward the middle
constexpr float kFreeTurn = 30;        // degrees the point turns before it backs off
constexpr float kMaxBackOffTurn = 100; // degrees past the free turn that still back it off
constexpr float kBackOffPerDegree = 2;
constexpr double kReturnStep = 0.05;   // return to rest per frame
constexpr double kReturnEnd = 1.1;

engine::Vector3 Horizontal(const engine::Vector3& v) { return engine::Vector3::ProjectOnPlane(v, engine::Vector3::Up()); }
}  // namespace

void CameraSmartWarController::Awake() {
    StatusShipController::S().OnShipSpawned.Subscribe(this, &CameraSmartWarController::Init);
    // Handles a ship that was already there before the subscription.
    Init(StatusShipController::S().IsSpawned);
}

void CameraSmartWarController::OnDestroy() {
    StatusShipController::S().OnShipSpawned.Unsubscribe(this, &CameraSmartWarController::Init);
    // Needed because Init, not Awake, adds this second subscription.
    DetectorTarget::S().OnEnemyNearEnough.Unsubscribe(this, &CameraSmartWarController::ShowEnemy);
}

void CameraSmartWarController::Init(bool spawned) {
    // Without a ship root there is nothing to search for camera points, so the detector is not
    // listened to either.
    if (!spawned || !tShip) return;
    if (const auto* holder = tShip->GetComponentInChildren<ShipElementHolder>()) {
        PCentr = holder->tCamCentre;
        PCentrStart = holder->tCamStart;
    }
    auto& announced = DetectorTarget::S().OnEnemyNearEnough;
    announced.Unsubscribe(this, &CameraSmartWarController::ShowEnemy);  // one subscription however often called
    announced.Subscribe(this, &CameraSmartWarController::ShowEnemy);
    // A repeated spawn may find the old framing still running; this asks it to end.
    ShowEnemy(nullptr);
}

void CameraSmartWarController::ShowEnemy(engine::Ref<engine::GameObject> target) {
    if (target)
        CamToBetween(target);
    else
        CamBackCentre();
}

void CameraSmartWarController::CamToBetween(engine::Ref<engine::GameObject> target) {
    // Two look routines would both write the same point, so the earlier one is stopped, even
    // halfway through its glide home.
    StopCoroutine(lookRoutine);
    lookRoutine = StartCoroutine(LookAtBetween(target));
}

void CameraSmartWarController::CamBackCentre() {
    // Only changes the state; the running routine notices it on its next frame and does the glide.
    // At rest or already leaving, there is nothing to do.
    if (isBetween == CameraWarStateEnum::WarState) isBetween = CameraWarStateEnum::LeaveWarState;
}

void CameraSmartWarController::FixedUpdate() {
    engine::GameObject* point = PCentr.Get();
    if (!point) return;
    const engine::Camera* mainCamera = engine::Camera::main();
    // The glide starts from the main camera's pose, not the rig's, and falls back to the rig when
    // there is no main camera.
    const engine::Transform& from = mainCamera ? mainCamera->transform() : transform();
    const engine::Transform& to = point->transform();
    // With a physics step of 0.02 s this is 0.1, so a tenth of the remaining way is covered per
    // step.
    const float t = kFollowRate * engine::Time::fixedDeltaTime();
    transform().SetPositionAndRotation(engine::Vector3::Lerp(from.position(), to.position(), t),
                                       engine::Quaternion::Slerp(from.rotation(), to.rotation(), t));
    // Drops the pitch and roll taken over from the point, leaving only the heading, so the rig
    // stays level.
    transform().SetForward(Horizontal(transform().forward()));
}

bool CameraSmartWarController::HasPoints() const { return PCentr && PCentrStart && tShip; }

engine::Routine CameraSmartWarController::LookAtBetween(engine::Ref<engine::GameObject> target) {
    isBetween = CameraWarStateEnum::WarState;
    while (isBetween == CameraWarStateEnum::WarState) {
        // An enemy that sank and was removed, or a ship that is gone, ends the framing.
        if (!target || !HasPoints()) {
            isBetween = CameraWarStateEnum::LeaveWarState;
            break;
        }
        TurnToward(*target, PCentr->transform(), PCentrStart->transform());
        co_await engine::NextFrame();
    }
    // Each step blends from the present pose, not from where the glide began, so k is the share of
    // the remaining way: 0.05 at first, half of what is left at 0.5.
    for (double k = 0; k < kReturnEnd; k += kReturnStep) {
        // The ship or its points can vanish during the glide as well, and the references below
        // would then be dereferenced empty.
        if (!HasPoints()) break;
        engine::Transform& point = PCentr->transform();
        const engine::Transform& rest = PCentrStart->transform();
        const auto f = static_cast<float>(k);
        point.SetForward(engine::Vector3::Lerp(point.forward(), rest.forward(), f));
        point.SetPosition(engine::Vector3::Lerp(point.position(), rest.position(), f));
        co_await engine::NextFrame();
    }
    // The glide blends forward directions only; copying the full rotation also removes any
    // leftover roll and ends exactly on the rest pose.
    if (HasPoints()) PCentr->transform().SetPositionAndRotation(PCentrStart->transform().position(),
                                                                 PCentrStart->transform().rotation());
    isBetween = CameraWarStateEnum::OnPlayer;
}

void CameraSmartWarController::TurnToward(const engine::GameObject& target, engine::Transform& point,
                                          const engine::Transform& rest) {
    const engine::Vector3 ship = tShip->transform().position();
    // An enemy 40 units away puts the middle 20 units from the ship.
    const engine::Vector3 middle = ship + (target.transform().position() - ship) * 0.5f;
    // Toward the full offset, not its direction: the further the enemy, the quicker the turn.
    const engine::Vector3 f = engine::Vector3::Lerp(point.forward(), middle - point.position(),
                                                    engine::Time::deltaTime() * kTurnRate);
    point.SetForward(f);
    // Both directions are flattened first, so looking up or down does not count as turning.
    const float turn = engine::Vector3::Angle(Horizontal(point.forward()), Horizontal(rest.forward()));
    // A turn of 20 degrees gives 0; 50 degrees gives 20, which moves the point 40 units back; from
    // 130 degrees on it stays at 100, or 200 units.
    const float backOff = engine::Mathf::Clamp(turn - kFreeTurn, 0.0f, kMaxBackOffTurn);
    // Measured from the rest position, not the current one, so the back-off does not add up over
    // frames.
    point.SetPosition(rest.position() - f.Normalized() * backOff * kBackOffPerDegree);
}
