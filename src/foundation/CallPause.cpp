#include "foundation/CallPause.h"

#include "platform/core/RunState.h"

CallPause::Statics& CallPause::S() { return engine::PerRun<Statics>(); }
