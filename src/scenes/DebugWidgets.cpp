/*
 * Builds the debug and test widgets and decides from the build's kind which of them exist. The
 * frame-rate label and the debug route are not created at all where their check fails, while the
 * test buttons and the desktop label are created whenever their builder is called.
 */
#include "scenes/DebugWidgets.h"

#include "foundation/Debuger.h"
#include "foundation/OSXHandler.h"
#include "foundation/ScreenshotMaker.h"
#include "foundation/SimpleFpsCounter.h"
#include "foundation/TestButtonsDrawer.h"
#include "platform/system/Application.h"
#include "scenes/SceneWidgets.h"
#include "sdk/VQBuildParamsInside.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

bool BuildTypeIs(const char* type) { return VQConfigsParser::VQBuildParamsInside::Get().build_type == type; }

}  // namespace

bool ShowsDebugRoute() {
    return engine::Application::isDebugBuild() || BuildTypeIs("test") || BuildTypeIs("screenshot");
}

bool ShowsFrameRate() { return engine::Application::isDebugBuild() || BuildTypeIs("test"); }

void BuildTestButtons(GameObject& canvas) {
    // There is no build check here: hiding the buttons is left to the drawer, which sits on their
    // parent object.
    GameObject* buttons = Area("TestButtons", canvas, {0, 360}, {800, 100});
    buttons->AddComponent<ScreenshotMaker>();
    // Both handlers share this Ref and differ only in the flag for EndGame: true for a win, false
    // for a loss.
    Ref<TestButtonsDrawer> drawer = buttons->AddComponent<TestButtonsDrawer>();
    OnClick(*TextButton("Win", *buttons, "Win", {-220, 0}), [drawer] {
        if (drawer) drawer->EndGame(true);
    });
    OnClick(*TextButton("Lose", *buttons, "Lose", {220, 0}), [drawer] {
        if (drawer) drawer->EndGame(false);
    });
}

void BuildFrameRateLabel() {
    if (ShowsFrameRate()) GameObject::Create("FpsCounter")->AddComponent<SimpleFpsCounter>();
}

void BuildDebugRoute(GameObject& canvas, const std::string& scene) {
    if (!ShowsDebugRoute()) return;
    GameObject* button = TextButton("DebugRoute", canvas, scene, {700, 420});
    Ref<Debuger> route = button->AddComponent<Debuger>();
    // Func takes no argument, so the scene's name is stored on the component before a tap can
    // come.
    route->strName = scene;
    OnClick(*button, [route] {
        if (route) route->Func();
    });
}

void BuildDesktopBuildLabel() { GameObject::Create("OSXHandler")->AddComponent<OSXHandler>(); }

}  // namespace scenes
