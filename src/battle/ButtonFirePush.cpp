/*
 * Forwards each click to the per-run FireAction event, so listeners need no reference to the
 * button.
 */
#include "battle/ButtonFirePush.h"

#include "platform/core/RunState.h"

ButtonFirePush::Statics& ButtonFirePush::S() { return engine::PerRun<Statics>(); }

void ButtonFirePush::ButtonClicked() { S().FireAction.Raise(); }
