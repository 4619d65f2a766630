#pragma once
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace scenes {

// Shows the sails' opening on their models: beside the sails' animator, whose "BlendSails" the
// sail routine sets (0 furled, 1 set), it gives every sail a height scale of that opening, so
// that each sail drops from its yard as it opens and gathers up to a thin roll as it furls.
class SailOpening : public engine::Component {
public:
    static constexpr float kFurled = 0.06f;  // the rolled-up sail's height, of the set one

    std::vector<engine::Ref<engine::GameObject>> sails;  // set by the scene

    void Start() override;
    // After the frame's routines, so the sails show this frame's opening.
    void LateUpdate() override;

private:
    engine::Ref<engine::Animator> blend_;
};

}  // namespace scenes
