/*
 * Scales the turn by frame time, so frame rate does not change the speed.
 */
#include "foundation/NURotator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void NURotator::Update() { transform().Rotate(SpeedVector * engine::Time::deltaTime(), engine::Space::Self); }
