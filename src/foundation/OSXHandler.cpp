#include "foundation/OSXHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"

OSXHandler::Statics& OSXHandler::S() { return engine::PerRun<Statics>(); }

void OSXHandler::Awake() {
    if (engine::Application::platform() != engine::RuntimePlatform::OSXPlayer || S().Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    S().Instance = this;
    transform().SetParent(nullptr);
    engine::DontDestroyOnLoad(&gameObject());
}

void OSXHandler::Start() {
    style_ = engine::GUI::skin().label;
    style_.textColor = color;
}

// An object on its way out still sees the passes of the frame it was removed in.
void OSXHandler::OnGUI() {
    if (S().Instance.Get() == this) engine::GUI::Label(rect, text, style_);
}
