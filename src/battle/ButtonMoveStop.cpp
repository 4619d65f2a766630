/*
 * Forwards each click to the per-run OnButtonMove event, keeping no sail state of its own.
 */
#include "battle/ButtonMoveStop.h"

#include "platform/core/RunState.h"

ButtonMoveStop::Statics& ButtonMoveStop::S() { return engine::PerRun<Statics>(); }

void ButtonMoveStop::ButtonClicked() { S().OnButtonMove.Raise(); }
