/*
 * Scrolls the texture through a renderer fetched at the start; without one nothing moves.
 */
#include "battle/WaterSimpleScript.h"

#include "platform/core/GameObject.h"

void WaterSimpleScript::Start() { rend = GetComponent<engine::MeshRenderer>(); }

void WaterSimpleScript::FixedUpdate() {
    if (rend) rend->material.mainTextureOffset += offestValue;
}
