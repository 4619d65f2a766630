#include "foundation/CustomQualitySetup.h"

#include "platform/core/RunState.h"

CustomQualitySetup::Statics& CustomQualitySetup::S() { return engine::PerRun<Statics>(); }
