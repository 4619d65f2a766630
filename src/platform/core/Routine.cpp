/*
 * Reads the run's clocks out of line, so Routine.h does not need Time.h.
 */
#include "platform/core/Routine.h"

#include "platform/core/Time.h"

namespace engine::detail {

int CurrentFrame() { return TimeState::Get().frameCount; }
double CurrentScaledTime() { return TimeState::Get().time; }
double CurrentRealTime() { return TimeState::Get().realtime; }

}  // namespace engine::detail
