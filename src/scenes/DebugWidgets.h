#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace scenes {

// The scenes' debug and test tools, and the builds that show them: a release build shows none.

// The debug route shows in development builds and in builds of type "test" or "screenshot".
bool ShowsDebugRoute();
// The frame-rate label shows in development builds and in builds of type "test"; a screenshot
// build keeps its screen clean.
bool ShowsFrameRate();

// "Canvas/TestButtons" with "Win" and "Lose", which end the battle (the drawer shows them only in
// screenshot builds).
void BuildTestButtons(engine::GameObject& canvas);
// "FpsCounter", where ShowsFrameRate.
void BuildFrameRateLabel();
// "Canvas/DebugRoute", a button that loads `scene`, where ShowsDebugRoute.
void BuildDebugRoute(engine::GameObject& canvas, const std::string& scene);
// "OSXHandler", the desktop-build label.
void BuildDesktopBuildLabel();

}  // namespace scenes
