/*
 * Shows health changes through one coroutine at a time. ShowHP updates the fill and the hold time
 * at once, and ShowSequence, started only when none is running, reads currTime and lastValue as it
 * goes, so hits before or during the hold act on the sequence under way. Start caches the images
 * and texts, and SetAlpha fades them together.
 */
#include "battle/EnemyCanvasHP.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/math/ColorLerp.h"
#include "platform/render/Camera.h"

namespace {
constexpr int kFadeFrames = 22;  // the alpha moves by 0.05 a frame up to 1.1
constexpr float kFadeStep = 0.05f;
constexpr float kKilledHoldSeconds = 1;
}  // namespace

void EnemyCanvasHP::Start() {
    if (auto* camera = engine::Camera::main()) tPlayer = &camera->gameObject();
    for (auto* image : gameObject().GetComponentsInChildren<engine::Image>(true)) images_.emplace_back(image);
    for (auto* text : gameObject().GetComponentsInChildren<engine::Text>(true)) texts_.emplace_back(text);
    SetAlpha(0);
}

void EnemyCanvasHP::ShowHP(float value) {
    // After a value of zero or less has been shown, later calls are ignored.
    if (lastValue <= 0) return;
    lastValue = value;
    if (imScale) {
        imScale->fillAmount = value;
        imScale->color = engine::LerpColor(engine::Color::Red(), engine::Color::Green(), value);
    }
    currTime = value > 0 ? maxTime : kKilledHoldSeconds;
    if (!isShowHP) StartCoroutine(ShowSequence());
}

engine::Routine EnemyCanvasHP::ShowSequence() {
    isShowHP = true;
    FaceCamera();
    SetAlpha(0);
    for (int frame = 1; frame <= kFadeFrames; ++frame) {
        co_await engine::NextFrame();
        FaceCamera();
        // Frame 20 reaches full alpha, frame 21 asks for 1.05 and is clamped, and frame 22 only
        // turns the bar.
        if (frame < kFadeFrames) SetAlpha(frame * kFadeStep);
    }
    // Hits during the hold reset currTime and so lengthen it; the killing hit sets 1 second.
    if (lastValue > 0) {
        while (currTime > 0) {
            co_await engine::NextFrame();
            FaceCamera();
            currTime -= engine::Time::deltaTime();
        }
    }
    SetAlpha(1);
    for (int frame = 1; frame <= kFadeFrames; ++frame) {
        co_await engine::NextFrame();
        FaceCamera();
        if (frame < kFadeFrames) SetAlpha(1 - frame * kFadeStep);
    }
    // ShowHP can start another sequence only from here on.
    isShowHP = false;
}

void EnemyCanvasHP::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    for (auto& image : images_)
        if (image) image->color.a = alpha;
    for (auto& text : texts_)
        if (text) text->color.a = alpha;
}

void EnemyCanvasHP::FaceCamera() {
    if (!tPlayer) return;
    engine::Vector3 toCamera = tPlayer->transform().position() - transform().position();
    toCamera.y = 0;
    // A zero vector gives no direction, so the heading stays when the camera is straight above.
    if (toCamera.SqrMagnitude() > 0) transform().SetForward(toCamera);
}
