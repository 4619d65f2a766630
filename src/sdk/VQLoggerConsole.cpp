#include "sdk/VQLoggerConsole.h"

#include "platform/core/RunState.h"

VQLoggerConsole::Statics& VQLoggerConsole::S() { return engine::PerRun<Statics>(); }
