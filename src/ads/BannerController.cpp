#include "ads/BannerController.h"

#include "platform/core/RunState.h"

BannerController::Statics& BannerController::S() { return engine::PerRun<Statics>(); }
