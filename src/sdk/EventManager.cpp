#include "sdk/EventManager.h"

#include "platform/core/RunState.h"

namespace Metrova {

EventManager::Statics& EventManager::S() { return engine::PerRun<Statics>(); }

}  // namespace Metrova
