#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Widgets.h"

// The floating number over the point where a ball hit an enemy: collects the damage of the hits
// the ship gives it, rises 20 units while it fades out in its second half, turned away from the
// camera_, and is gone after about 110 frames.
class DamageText : public engine::Component {
public:
    int damage = 0;  // accumulated damage shown
    float time = 0;  // seconds the number has existed
    engine::Ref<engine::Text> textMesh;

    // Adds a hit; the text shows the sum with a leading "-".
    void SetDamage(int hit);

    void Start() override;
    void Update() override;

private:
    void FaceAwayFromCamera();

    engine::Ref<engine::GameObject> camera_;
    engine::Vector3 start_, end_;
    engine::Color startColor_, endColor_;
    int frame_ = 0;  // the blend runs 0.01 a frame; at 1.1 the number is gone
};
