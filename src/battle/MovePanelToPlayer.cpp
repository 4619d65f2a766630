/*
 * Looks up the ship's canvas once at the start, then in each fixed step projects its position to
 * the screen and converts that point for the panel's anchor. If canvas, camera or RectTransform is
 * missing, the panel stays put.
 */
#include "battle/MovePanelToPlayer.h"

#include "battle/CanvasHP_Shild.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widgets.h"

void MovePanelToPlayer::Start() { playerTransfom = engine::FindObjectOfType<CanvasHP_Shild>(); }

void MovePanelToPlayer::FixedUpdate() {
    const CanvasHP_Shild* canvas = playerTransfom.Get();
    const engine::Camera* camera = engine::Camera::main();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!canvas || !camera || !rect) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(canvas->transform().position());
    rect->anchoredPosition = rect->AnchoredPositionAt({screen.x, screen.y});
}
