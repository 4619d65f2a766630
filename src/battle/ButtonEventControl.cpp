/*
 * Remembers the object's local scale on Awake, applies pressedScale on press and puts the
 * remembered scale back on release.
 */
#include "battle/ButtonEventControl.h"

#include "platform/core/Transform.h"

void ButtonEventControl::Awake() { startScale = transform().localScale(); }

void ButtonEventControl::OnPress() { transform().SetLocalScale(pressedScale); }

void ButtonEventControl::OnRelease() { transform().SetLocalScale(startScale); }
