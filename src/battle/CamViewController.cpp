/*
 * Turns touches into calls on the followed camera, through two small state machines run every
 * frame. Press arms both drag axes, which then send per-frame finger movement until the touch
 * count is no longer one. The pinch runs on its own and carries its distance fraction from one
 * gesture to the next.
 */
#include "battle/CamViewController.h"

#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace {
constexpr float kMinRememberedK = 0.001f;

// Reads touches 0 and 1, so callers must first check that two fingers are down.
float Spread() { return engine::Vector2::Distance(engine::Input::GetTouch(0).position, engine::Input::GetTouch(1).position); }
}  // namespace

void CamViewController::Press() {
    // A press with more fingers down belongs to a pinch and must not start a drag.
    if (engine::Input::touchCount() != 1) return;
    stateY = 1;
    stateX = 1;
    const engine::Vector2 p = engine::Input::GetTouch(0).position;
    startX2d = p.x;
    startY2d = p.y;
}

void CamViewController::Release() { stateY = 0; }

void CamViewController::Update() {
    Drag();
    Pinch();
}

void CamViewController::Drag() {
    const bool oneFinger = engine::Input::touchCount() == 1;
    MyFollowCam* cam = followCam.Get();
    if (stateY == 1) {
        if (!oneFinger) {
            stateY = 0;
        } else {
            const float x = engine::Input::GetTouch(0).position.x;
            if (cam) cam->RotateX(startX2d - x);
            // Moving the reference along makes each call carry only this frame's movement, not the
            // whole drag.
            startX2d = x;
        }
    }
    if (stateX == 1) {
        if (!oneFinger) {
            stateX = 0;
        } else {
            const float y = engine::Input::GetTouch(0).position.y;
            if (cam) cam->RotateY(y - startY2d);
            startY2d = y;
        }
    }
}

void CamViewController::Pinch() {
    const bool twoFingers = engine::Input::touchCount() >= 2;
    switch (stateDist) {
        case 0:
            if (twoFingers) stateDist = 1;
            break;
        case 1:
            // The spread at the start stands for the fraction left by the last pinch.
            if (twoFingers) dist = Spread() / lastK;
            stateDist = twoFingers ? 2 : 0;
            break;
        default:
            if (twoFingers) {
                k = Spread() / dist;
                if (MyFollowCam* cam = followCam.Get()) cam->SetDist(k);
                // The camera has already received the raw fraction; the clamp is for the
                // remembered one, which the next pinch divides by and which therefore must not
                // reach 0.
                k = engine::Mathf::Clamp(k, kMinRememberedK, 1.0f);
            } else {
                lastK = k;
                stateDist = 0;
            }
    }
}
