/*
 * Passes the whole object, not just this component, to the delayed destroy.
 */
#include "battle/deleteAfter.h"

#include "platform/core/World.h"

void deleteAfter::Start() { engine::Destroy(&gameObject(), time); }
