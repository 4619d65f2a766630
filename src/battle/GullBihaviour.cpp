/*
 * Flies a gull as a small state machine that Update drives and coroutines finish. FlyStraight
 * starts a turn by setting state 2 and launching Bank; Turn yaws the gull until the camera angle
 * fits, then sets -1 and launches LevelOut, which returns the state to 0. The bank in iterAngle
 * links them: Bank builds it, Turn converts it to yaw and LevelOut removes it. Visibility is timed
 * in every state, distance only in straight flight.
 */
#include "battle/GullBihaviour.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"

namespace {
constexpr int kScaleSteps = 10;        // the gull grows in over 11 frames: 0, 0.1 ... 1
constexpr int kBankFrames = 30;        // one degree of roll a frame
constexpr float kVelocityStep = 0.3f;  // per frame, toward forward x speed
constexpr float kTurnTolerance = 5;    // degrees
constexpr float kFarAway = 100000;     // squared distance to the camera
constexpr float kLeaveAfter = 3;       // seconds too far or unseen
constexpr int kAngleMin = -180, kAngleMax = 180;
}  // namespace

void GullBihaviour::Start() {
    renderer_ = GetComponent<engine::MeshRenderer>();
    StartCoroutine(Open());
}

engine::Routine GullBihaviour::Open() {
    if (engine::Camera* camera = engine::Camera::main()) tCam = &camera->gameObject();
    rig = GetComponent<engine::Rigidbody>();
    if (rig) rig->SetVelocity(transform().forward() * speed);
    nextTime = engine::Random::Range(0.0f, maxTime);
    // The full scale is kept before the first step sets it to zero; each step multiplies this
    // value, not the current one.
    const engine::Vector3 scale = transform().localScale();
    for (int step = 0; step <= kScaleSteps; ++step) {
        transform().SetLocalScale(scale * (static_cast<float>(step) / kScaleSteps));
        co_await engine::NextFrame();
    }
}

void GullBihaviour::Update() {
    const float dt = engine::Time::deltaTime();
    if (tCam) {
        const engine::Vector3 toCamera = tCam->transform().position() - transform().position();
        if (state == 0)
            FlyStraight(toCamera);
        else if (state == 2)
            Turn(toCamera);
    }
    isVisible = renderer_ && renderer_->isVisible();
    if (isVisible) {
        timeInvisible = 0;
    } else {
        // Tested before the frame's time is added, so the gull leaves on the next unseen frame
        // after the sum passes the limit.
        if (timeInvisible > kLeaveAfter) Leave();
        timeInvisible += dt;
    }
}

void GullBihaviour::FlyStraight(engine::Vector3 toCamera) {
    if (time > nextTime) {
        state = 2;
        const int side = engine::Random::Range(0, 2);
        nextAngle = engine::Random::Range(kAngleMin, kAngleMax);
        StartCoroutine(Bank(side == 0 ? 1 : -1));
        // The next pause is drawn now, but its clock stands still until LevelOut restores state 0,
        // since only straight flight advances it.
        nextTime = engine::Random::Range(0.0f, maxTime);
        time = 0;
    } else {
        time += engine::Time::deltaTime();
    }
    // Squared to spare a root: the limit of 100000 is a distance of about 316.
    dist = toCamera.SqrMagnitude();
    if (dist > kFarAway)
        timeDist += engine::Time::deltaTime();
    else
        timeDist = 0;
    if (timeDist > kLeaveAfter) Leave();
}

void GullBihaviour::Turn(engine::Vector3 toCamera) {
    // A full bank of -30 yaws 30 x 0.03 = 0.9 degrees a frame to the left. World space keeps the
    // yaw axis vertical although the gull is rolled.
    transform().Rotate(engine::Vector3::Up(), kRotateSpeed * static_cast<float>(iterAngle),
                       engine::Space::World);
    // Straight ahead or astern of the camera's plane counts as no angle at all.
    const float angle = engine::Vector3::Dot(toCamera, transform().right()) == 0
                            ? 0
                            : engine::Vector3::Angle(transform().forward(), toCamera);
    // The measured angle has no sign, so that of nextAngle is dropped: -120 ends the turn at any
    // angle between 115 and 125.
    if (std::fabs(angle - static_cast<float>(std::abs(nextAngle))) < kTurnTolerance) {
        // With -1 Update calls neither flight method, so LevelOut is started just once per turn.
        state = -1;
        StartCoroutine(LevelOut());
    }
}

engine::Routine GullBihaviour::Bank(int rollStep) {
    for (int frame = 0; frame < kBankFrames; ++frame) {
        iterAngle -= rollStep;
        Roll(rollStep);
        SteerVelocity();
        co_await engine::NextFrame();
    }
    // The heading can go on changing after the bank is complete, so steering continues until the
    // velocity matches it.
    while (rig && !(rig->velocity() == transform().forward() * speed)) {
        SteerVelocity();
        co_await engine::NextFrame();
    }
}

engine::Routine GullBihaviour::LevelOut() {
    while (iterAngle != 0) {
        // Undoes the bank by its sign: a roll of +1 left iterAngle at -30, so -1 is rolled thirty
        // times until it is 0.
        const int back = iterAngle > 0 ? 1 : -1;
        Roll(back);
        iterAngle -= back;
        co_await engine::NextFrame();
    }
    state = 0;
}

void GullBihaviour::SteerVelocity() {
    if (rig)
        rig->SetVelocity(
            engine::Vector3::MoveTowards(rig->velocity(), transform().forward() * speed, kVelocityStep));
}

// A bank rolls one degree a frame either way: the two turns are made once.
void GullBihaviour::Roll(int step) {
    static const engine::Quaternion kRollLeft = engine::Quaternion::Euler(0, 0, 1);
    static const engine::Quaternion kRollRight = engine::Quaternion::Euler(0, 0, -1);
    transform().Rotate(step > 0 ? kRollLeft : kRollRight);
}

void GullBihaviour::Leave() {
    // The distance and visibility checks can both fire in one frame; the flag keeps the callback
    // from running twice.
    if (left_) return;
    left_ = true;
    if (onDestroy) onDestroy();
    engine::Destroy(&gameObject());
}
