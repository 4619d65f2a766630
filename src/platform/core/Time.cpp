/*
 * Gives the game float readings of clocks that TimeState keeps as doubles, one instance per run.
 * Inside a fixed step, deltaTime and time switch to the fixed clock; the other readings do not
 * change their source.
 */
#include "platform/core/Time.h"

#include <algorithm>

#include "platform/core/RunState.h"

namespace engine {

TimeState& TimeState::Get() { return PerRun<TimeState>(); }

float Time::deltaTime() {
    auto& t = TimeState::Get();
    return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float Time::unscaledDeltaTime() { return static_cast<float>(TimeState::Get().unscaledDeltaTime); }
float Time::time() {
    auto& t = TimeState::Get();
    return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float Time::unscaledTime() { return static_cast<float>(TimeState::Get().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(TimeState::Get().realtime); }
float Time::fixedDeltaTime() { return static_cast<float>(TimeState::Get().fixedDeltaTime); }
float Time::fixedTime() { return static_cast<float>(TimeState::Get().fixedTime); }
float Time::timeScale() { return static_cast<float>(TimeState::Get().timeScale); }
// A negative scale becomes 0, and so does NaN, because max returns its first argument when the
// comparison is false.
void Time::SetTimeScale(float scale) { TimeState::Get().timeScale = std::max(0.0f, scale); }
float Time::timeSinceLevelLoad() {
    auto& t = TimeState::Get();
    // Subtracted as doubles and narrowed afterwards, so a short span keeps its precision late in a
    // long run.
    return static_cast<float>(t.time - t.levelLoadTime);
}
int Time::frameCount() { return TimeState::Get().frameCount; }
float Time::maximumDeltaTime() { return static_cast<float>(TimeState::Get().maximumDeltaTime); }
bool Time::inFixedTimeStep() { return TimeState::Get().inFixedStep; }

}  // namespace engine
