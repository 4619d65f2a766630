#include "battle/SplineMove.h"

#include <algorithm>

#include "platform/core/SceneManager.h"

namespace {
constexpr int kLastFewMarksScene = 4;  // build index; the scenes after it get more marks
constexpr int kManyMarks = 40;
constexpr int kMarksPerTenth = 10;
constexpr float kTenth = 0.1f;
const engine::Vector3 kParked{-9999, -9999, -9999};
}  // namespace

void SplineMove::Start() {
    if (engine::SceneManager::GetActiveScene().buildIndex > kLastFewMarksScene) SpheresCount = kManyMarks;
    if (start)
        startPos = start->transform().position();
    else if (startPos == engine::Vector3::Zero())
        startPos = transform().position();
    if (target) targetPos = target->transform().position();
    BuildCurve();
    if (displayPreview)
        CreateSpheres();
    else
        isPreviewEnabled = false;
    targetLastPosition = TargetPosition();
}

void SplineMove::Update() {
    if (target) targetPos = target->transform().position();
    if (start && !(start->transform().position() == startPos)) startPos = start->transform().position();
    if (!(targetPos == targetLastPosition)) {
        BuildCurve();
        if (isPreviewEnabled) PlaceSpheres();
    }
    targetLastPosition = TargetPosition();
}

void SplineMove::ShowPreview() {
    if (spheres.empty()) CreateSpheres();
    isPreviewEnabled = true;
}

void SplineMove::HidePreview() {
    isPreviewEnabled = false;
    for (const auto& sphere : spheres)
        if (sphere) sphere->transform().SetPosition(kParked);
}

// The control point stands over the middle of the way from here to the target, as high as
// half that way is long.
void SplineMove::BuildCurve() {
    const engine::Vector3 own = transform().position();
    const float half = engine::Vector3::Distance(own, targetPos) / 2;
    center = own + (targetPos - own).Normalized() * half + engine::Vector3::Up() * half;
    curve = Bezier3(startPos, center, targetPos);
}

void SplineMove::CreateSpheres() {
    for (int i = 0; i < SpheresCount; ++i)
        spheres.emplace_back(engine::Instantiate(sphereMoldkit, kParked, engine::Quaternion::Identity()));
}

// Ten marks span a tenth of the arch each; with more, the step shrinks by whole tens. Fewer than
// ten space themselves as ten would.
void SplineMove::PlaceSpheres() {
    const int tens = std::max(1, static_cast<int>(spheres.size()) / kMarksPerTenth);
    for (std::size_t i = 0; i < spheres.size(); ++i)
        if (spheres[i])
            spheres[i]->transform().SetPosition(
                curve.GetPoint(static_cast<float>(i) * kTenth / static_cast<float>(tens)));
}

engine::Vector3 SplineMove::TargetPosition() const {
    return target ? target->transform().position() : targetPos;
}
