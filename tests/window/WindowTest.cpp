#include "WindowTest.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "scenes/GameScenes.h"

namespace testing_support {

engine::Color Sea() { return {0.11f, 0.39f, 0.56f, 1}; }

void WindowTest::TearDown() {
    window.reset();
    AppTest::TearDown();
}

bool WindowTest::OpenWindow(int width, int height) {
    window.reset();
    StartEngine();
    windowOptions.assetsDir = NB_ASSETS_DIR;
    windowOptions.width = width;
    windowOptions.height = height;
    window = engine::Presenter::Open(windowOptions);
    return window != nullptr;
}

void WindowTest::StartAppInWindow(int width, int height) {
    ASSERT_TRUE(OpenWindow(width, height));
    scenes::InstallGame();
    engine->Boot(0);
}

bool WindowTest::ReachMenu() {
    return StepUntil(
        [] {
            const engine::GameObject* title = engine::GameObject::Find("Canvas/Title");
            return title && title->GetComponent<engine::Text>()->enabled() && CanPress("Canvas/Play");
        },
        2400);
}

engine::FrameCapture WindowTest::Capture() { return window->DrawAndCapture(); }

double WindowTest::ShareDiffering(const engine::FrameCapture& frame,
                                  const engine::RectTransform::ScreenRect& rect, engine::Color colour) {
    constexpr int kInset = 3;
    int differing = 0, all = 0;
    for (int y = static_cast<int>(rect.min.y) + kInset; y < static_cast<int>(rect.max.y) - kInset; ++y)
        for (int x = static_cast<int>(rect.min.x) + kInset; x < static_cast<int>(rect.max.x) - kInset; ++x) {
            const engine::Color c = frame.At(x, y);
            const float distance =
                std::fabs(c.r - colour.r) + std::fabs(c.g - colour.g) + std::fabs(c.b - colour.b);
            differing += distance > 0.06f;
            ++all;
        }
    return all ? static_cast<double>(differing) / all : 0;
}

engine::RectTransform::ScreenRect WindowTest::RectOf(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    EXPECT_TRUE(object) << path;
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->ShownRectangle() : engine::RectTransform::ScreenRect{};
}

}  // namespace testing_support
