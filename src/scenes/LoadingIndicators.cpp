/*
 * Places three widgets on the caller's canvas, each moved by a component of its own, so the caller
 * has nothing to keep or update afterwards.
 */
#include "scenes/LoadingIndicators.h"

#include "foundation/LoadingIndicator.h"
#include "foundation/NULoadingLabel.h"
#include "foundation/NURotator.h"
#include "scenes/SceneWidgets.h"

namespace scenes {

void BuildLoadingIndicators(engine::GameObject& canvas) {
    engine::GameObject* spinner = Area("Spinner", canvas, {0, -160}, {120, 120});
    spinner->AddComponent<engine::Image>()->sprite = "spinner";
    spinner->AddComponent<LoadingIndicator>()->speed = -270;

    engine::GameObject* wheel = Area("Wheel", canvas, {760, -400}, {160, 160});
    wheel->AddComponent<engine::Image>()->sprite = "helm";
    // Only z is set, so the wheel turns flat in the plane of the screen.
    wheel->AddComponent<NURotator>()->SpeedVector = {0, 0, 45};

    LocalizedText("Wait", canvas, "[please_wait]", {0, -280}, 36)->AddComponent<NULoadingLabel>();
}

}  // namespace scenes
