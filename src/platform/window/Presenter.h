#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/window/PresenterOptions.h"
#include "platform/window/WindowInput.h"

namespace engine {

class CanvasPainter;
class FrameCapture;
class GlWindow;
class GuiPainter;
class Painter;
class QuadBatch;
class SpriteLibrary;
class TextCache;
class WorldRenderer;

// The game in a desktop window: after each frame it draws the scene as it stands, and before each
// frame it feeds the window's events to the engine. The game's code never sees it.
class Presenter {
public:
    // A window when a display is there, --headless is not given and a GL context can be had; else
    // nothing (the run is headless). Logs which, and sets the engine's screen to the window's size.
    static std::unique_ptr<Presenter> Open(const PresenterOptions& options);
    ~Presenter();
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;

    // Before a frame: the window's events (closing quits the app, minimising sends it to the
    // background, a new size is the screen's; the mouse, touches and keys are the engine's input).
    void PumpEvents();
    // After a frame: draws it (with the fast clock, at most 60 a real second).
    void Draw();
    // When the run ends: draws the last frame and writes the screenshot, if one was asked for.
    void Finish();
    // Draws the frame as it stands and reads it back (the window tests look at it).
    FrameCapture DrawAndCapture();

    // Whether the display is still there (it may go away while the app runs).
    bool hasDisplay() const { return !displayLost_; }
    // The texts drawn so far: each is rasterised once, however often it is drawn.
    const TextCache& texts() const { return *texts_; }

private:
    Presenter(PresenterOptions options, std::unique_ptr<GlWindow> window);
    // Draws into the back buffer; false when there is nothing to draw on.
    bool Paint();
    void Present();
    void FollowDeviceSwitches();
    void LoseDisplay();

    PresenterOptions options_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<QuadBatch> batch_;
    std::unique_ptr<SpriteLibrary> sprites_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<CanvasPainter> canvases_;
    std::unique_ptr<GuiPainter> gui_;
    WindowInput input_;
    int width_ = 0, height_ = 0;
    bool minimised_ = false;
    bool displayLost_ = false;
    bool screensaverOff_ = false;
    int vibrations_ = 0;
    std::chrono::steady_clock::time_point lastDraw_{};
};

}  // namespace engine
