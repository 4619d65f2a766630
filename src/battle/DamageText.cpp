/*
 * Animates one floating damage number by frame count. Start fixes the two end positions and
 * colours, and Update blends between them until the frame limit destroys the object.
 */
#include "battle/DamageText.h"

#include <fmt/format.h>

#include <string>

#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/ColorLerp.h"
#include "platform/render/Camera.h"

namespace {
constexpr float kRise = 20;
constexpr float kBlendStep = 0.01f;
constexpr int kLifeFrames = 110;
}  // namespace

void DamageText::SetDamage(int hit) {
    damage += hit;
    if (textMesh) textMesh->text = fmt::format("-{}", damage);
}

void DamageText::Start() {
    if (auto* main = engine::Camera::main()) camera_ = &main->gameObject();
    start_ = transform().position();
    end_ = start_ + engine::Vector3{0, kRise, 0};
    if (textMesh) {
        textMesh->text = std::to_string(damage);
        startColor_ = textMesh->color;
    }
    endColor_ = startColor_;
    endColor_.a = 0;
}

void DamageText::Update() {
    if (frame_ >= kLifeFrames) {
        engine::Destroy(&gameObject());
        return;
    }
    const float k = frame_ * kBlendStep;
    FaceAwayFromCamera();
    transform().SetPosition(engine::Vector3::Lerp(start_, end_, k));
    // The blend is negative until frame 50, then grows: frame 75 gives k = 0.75 and a blend of
    // 0.5.
    if (textMesh) textMesh->color = engine::LerpColor(startColor_, endColor_, (k - 0.5f) * 2);
    // EnemyShip reads this to decide whether a new hit joins this number or starts another.
    time += engine::Time::deltaTime();
    ++frame_;
}

void DamageText::FaceAwayFromCamera() {
    if (!camera_) return;
    engine::Vector3 away = transform().position() - camera_->transform().position();
    away.y = 0;
    if (away.SqrMagnitude() > 0) transform().SetForward(away);
}
