/*
 * Counts vibration requests in per-run state, so a new run starts again from zero.
 */
#include "platform/system/Handheld.h"

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct HandheldState {
    int vibrations = 0;
};
HandheldState& State() { return PerRun<HandheldState>(); }
}  // namespace

void Handheld::Vibrate() { ++State().vibrations; }

int Handheld::vibrationCount() { return State().vibrations; }

}  // namespace engine
