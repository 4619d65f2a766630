/*
 * Opens the app in a window and turns SDL events into engine frames. Events from every helper go
 * through Send, which queues them, has the window pump them and steps one frame. MouseDrag builds
 * on MouseAt, which flips y and hands over to Mouse. Send and Capture use the window without
 * checking it, so OpenWindow must have succeeded first.
 */
#include "WindowTest.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/system/Application.h"
#include "platform/worlddraw/WorldLook.h"
#include "scenes/GameScenes.h"

namespace testing_support {

engine::Color Sky() { return engine::WorldLook{}.sky; }

void WindowTest::TearDown() {
    // The window goes before the base class tears down what it was opened on.
    window.reset();
    AppTest::TearDown();
}

bool WindowTest::OpenWindow(int width, int height) {
    window.reset();
    StartEngine();
    // Copied at each opening, so a later change to options.assetsDir has no effect on a window
    // already open.
    windowOptions.assetsDir = options.assetsDir;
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
            // Looked up anew at each step, because the title does not exist until the menu has
            // loaded.
            const engine::GameObject* title = engine::GameObject::Find("Canvas/Title");
            return title && title->GetComponent<engine::Text>()->enabled() && CanPress("Canvas/Play");
        },
        2400);
}

engine::FrameCapture WindowTest::Capture() { return window->DrawAndCapture(); }

void WindowTest::Send(std::initializer_list<SDL_Event> events) {
    // The virtual display's own pointer (it rests mid-screen) is not part of these tests.
    SDL_PumpEvents();
    // The flush must come after the pump, which collects the pointer's motion, and before the
    // push, or it would drop the test's own motions.
    SDL_FlushEvent(SDL_MOUSEMOTION);
    // The loop copies each event because the list's elements are const and SDL_PushEvent takes a
    // non-const pointer.
    for (SDL_Event e : events) SDL_PushEvent(&e);
    window->PumpEvents();
    engine->StepFrames(1);
}

SDL_Event WindowTest::Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the coordinates must go into the member that matches the type.
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

SDL_Event WindowTest::Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event WindowTest::MouseAt(Uint32 type, engine::Vector2 screenPoint) {
    // In a window 720 high, y = 520 from the bottom becomes 720 - 520 = 200 from the top.
    return Mouse(type, static_cast<int>(screenPoint.x),
                 engine::Screen::height() - static_cast<int>(screenPoint.y));
}

// Needs at least one point. With a single one the loop is skipped, leaving a press and a release
// in place, which is a click.
void WindowTest::MouseDrag(const std::vector<engine::Vector2>& screenPoints) {
    Send({MouseAt(SDL_MOUSEBUTTONDOWN, screenPoints.front())});
    for (std::size_t i = 1; i < screenPoints.size(); ++i) Send({MouseAt(SDL_MOUSEMOTION, screenPoints[i])});
    Send({MouseAt(SDL_MOUSEBUTTONUP, screenPoints.back())});
    // One more frame lets the app act on the release before the caller checks.
    engine->StepFrames(1);
}

double WindowTest::ShareDiffering(const engine::FrameCapture& frame,
                                  const engine::RectTransform::ScreenRect& rect, engine::Color colour) {
    constexpr int kInset = 3;
    int differing = 0, all = 0;
    // For x from 10 to 20 the inset leaves 13 to 16. A rectangle six pixels wide or less leaves
    // none, and the share is 0.
    for (int y = static_cast<int>(rect.min.y) + kInset; y < static_cast<int>(rect.max.y) - kInset; ++y)
        for (int x = static_cast<int>(rect.min.x) + kInset; x < static_cast<int>(rect.max.x) - kInset; ++x) {
            const engine::Color c = frame.At(x, y);
            const float distance =
                std::fabs(c.r - colour.r) + std::fabs(c.g - colour.g) + std::fabs(c.b - colour.b);
            // The three channel differences are summed, so 0.03 in each gives 0.09 and counts;
            // alpha is not compared.
            differing += distance > 0.06f;
            ++all;
        }
    return all ? static_cast<double>(differing) / all : 0;
}

engine::RectTransform::ScreenRect WindowTest::RectOf(const std::string& path) {
    const engine::GameObject* object = engine::GameObject::Find(path);
    // A missing object is recorded as a failure with its path, and the caller gets a default
    // rectangle instead of a null dereference.
    EXPECT_TRUE(object) << path;
    const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    return rect ? rect->ShownRectangle() : engine::RectTransform::ScreenRect{};
}

}  // namespace testing_support
