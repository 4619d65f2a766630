#pragma once
#include <SDL.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/ui/Widgets.h"
#include "platform/window/FrameCapture.h"
#include "platform/window/Presenter.h"
#include "support/AppTest.h"

namespace testing_support {

// The app in a window on the virtual display, drawn frame by frame on demand.
class WindowTest : public AppTest {
protected:
    void TearDown() override;
    // A window of that size on a fresh engine (its screen becomes the window's); false without one.
    bool OpenWindow(int width = 1280, int height = 720);
    // A fresh run of the app from its start-up scene, in a window of that size.
    void StartAppInWindow(int width = 1280, int height = 720);
    // Steps until the menu's Play button can be pressed and its texts are translated.
    bool ReachMenu();
    // Draws the frame as it stands and reads it back.
    engine::FrameCapture Capture();

    // Puts the events in the window's queue, as the desktop does, and runs a frame after them.
    void Send(std::initializer_list<SDL_Event> events);
    // The left mouse button (or the pointer while it is held) at a point in the window, counted
    // from its upper left as the desktop counts.
    static SDL_Event Mouse(Uint32 type, int x, int y);
    // The same at a screen point (pixels from the lower left, as the engine counts).
    static SDL_Event MouseAt(Uint32 type, engine::Vector2 screenPoint);
    static SDL_Event Key(Uint32 type, SDL_Keycode key);
    // The left button pressed at the first screen point (pixels from the lower left), moved on
    // to the others a frame each and released at the last.
    void MouseDrag(const std::vector<engine::Vector2>& screenPoints);
    void MouseClick(engine::Vector2 screenPoint) { MouseDrag({screenPoint}); }

    // The share of the pixels inside `rect` (shrunk by a few pixels at each edge) that differ
    // from `colour` by more than a little.
    static double ShareDiffering(const engine::FrameCapture& frame,
                                 const engine::RectTransform::ScreenRect& rect, engine::Color colour);
    // The widget's rectangle on the screen, as it is shown.
    static engine::RectTransform::ScreenRect RectOf(const std::string& path);

    engine::PresenterOptions windowOptions;
    std::unique_ptr<engine::Presenter> window;
};

// What shows behind the UI where there is no world to draw (no main camera): the sky.
engine::Color Sky();

}  // namespace testing_support
