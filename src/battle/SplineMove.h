#pragma once
#include <vector>

#include "battle/Bezier3.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

// An arch from a start point to a target, raised by half its length, shown as a row of marks
// that follow the target.
class SplineMove : public engine::Component {
public:
    engine::Ref<engine::GameObject> start;   // optional: else startPos, or the own position
    engine::Ref<engine::GameObject> target;  // optional: else targetPos
    engine::Vector3 startPos, targetPos, targetLastPosition, center;
    Bezier3 curve;
    int SpheresCount = 10;          // marks; at least 10 space them along the whole arch
    bool displayPreview = false;    // make the marks at the first frame
    bool isPreviewEnabled = false;  // the marks follow the arch
    engine::Prefab sphereMoldkit;
    std::vector<engine::Ref<engine::GameObject>> spheres;

    void Start() override;
    void Update() override;

    // Makes the marks when there are none yet; they follow the arch from its next change.
    void ShowPreview();
    // Parks every mark out of sight.
    void HidePreview();

private:
    void BuildCurve();
    void CreateSpheres();
    void PlaceSpheres();
    engine::Vector3 TargetPosition() const;
};
