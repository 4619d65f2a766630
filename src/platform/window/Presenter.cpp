/*
 * Runs the game's desktop window around each frame: PumpEvents turns SDL events into engine state
 * and input, then Draw paints the 3D world, the canvases and the GUI into the back buffer and
 * swaps it. Open builds the whole chain, or returns null when the run is headless. A screenshot
 * takes the same Paint and Present, with the back buffer read in between. Once the display is
 * lost, displayLost_ stays set and both pumping and painting return at once.
 */
#include "platform/window/Presenter.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>

#include "platform/core/Debug.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"
#include "platform/system/Handheld.h"
#include "platform/window/CanvasPainter.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/FrameCapture.h"
#include "platform/window/GlWindow.h"
#include "platform/window/GuiPainter.h"
#include "platform/window/Painter.h"
#include "platform/window/QuadBatch.h"
#include "platform/window/SpriteLibrary.h"
#include "platform/window/TextCache.h"
#include "platform/window/WorldTexts.h"
#include "platform/worlddraw/WorldRenderer.h"

namespace engine {

namespace {

// A variable that is set but empty counts as unset.
bool HasDisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name); value && *value) return true;
    return false;
}

}  // namespace

std::unique_ptr<Presenter> Presenter::Open(const PresenterOptions& options) {
    const auto LogHeadless = [&](const std::string& why) {
        Debug::Log("Window: none, the run is headless (" + why + ")" +
                   (options.screenshot.empty() ? "" : "; no screenshot is written to " + options.screenshot));
    };
    if (options.headless) {
        LogHeadless("--headless");
        return nullptr;
    }
    if (!HasDisplay()) {
        LogHeadless("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return nullptr;
    }
    std::string error;
    auto window = GlWindow::Open("navalbattle", options.width, options.height, !options.fast, error);
    if (!window) {
        LogHeadless(error);
        return nullptr;
    }
    // Read before the window is moved into the presenter, which leaves this pointer null.
    const std::string description = window->Description();
    std::unique_ptr<Presenter> presenter(new Presenter(options, std::move(window)));
    Debug::Log(fmt::format("Window: {}x{}, {}", presenter->width_, presenter->height_, description));
    return presenter;
}

// The members are built in the order the header declares them: the batch makes GL calls in its
// constructor, so the window comes first, and the painters are handed the batch, texts and sprites
// made before them. The paths come from options_, since the parameter has been moved from by then.
Presenter::Presenter(PresenterOptions options, std::unique_ptr<GlWindow> window)
    : options_(std::move(options)),
      window_(std::move(window)),
      world_(std::make_unique<WorldRenderer>()),
      batch_(std::make_unique<QuadBatch>()),
      sprites_(std::make_unique<SpriteLibrary>(options_.assetsDir + "/Resources/Sprites")),
      texts_(std::make_unique<TextCache>(options_.fontFile, options_.boldFontFile)),
      painter_(std::make_unique<Painter>(*batch_, *texts_)),
      canvases_(std::make_unique<CanvasPainter>(*painter_, *sprites_)),
      gui_(std::make_unique<GuiPainter>(*painter_, *sprites_, options_.assetsDir + "/Resources/Image")) {
    window_->DrawableSize(width_, height_);
    SetDeviceScreen(width_, height_);
    world_->SetTextSource(WorldTexts(*texts_));
    if (!world_->error().empty()) Debug::LogError("Window: the world cannot be drawn: " + world_->error());
}

// The GPU's objects go before their window (members go in reverse order), from their own context.
Presenter::~Presenter() { window_->MakeCurrent(); }

void Presenter::PumpEvents() {
    if (displayLost_) return;
    if (window_->displayLost()) return LoseDisplay();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Debug::Log("Window: closed, the app quits");
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED: {
                    int width = 0, height = 0;
                    window_->DrawableSize(width, height);
                    // An empty size is ignored, so the screen keeps its last usable one.
                    if (width > 0 && height > 0 && (width != width_ || height != height_)) {
                        width_ = width;
                        height_ = height;
                        SetDeviceScreen(width, height);
                    }
                    break;
                }
                case SDL_WINDOWEVENT_MINIMIZED:
                    // minimised_ lets each pause and resume go out once: a restore followed by a
                    // shown event sends one resume, and a shown event without a minimise before it
                    // sends none.
                    if (!minimised_) World::Get().SendApplicationPause(true);
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (minimised_) World::Get().SendApplicationPause(false);
                    minimised_ = false;
                    break;
                default:
                    break;
            }
        } else {
            input_.Handle(event, width_, height_);
        }
    }
    // Checked again because the display may go while events are polled; that frame's input is then
    // not fed.
    if (window_->displayLost()) return LoseDisplay();
    input_.FeedFrame();
    FollowDeviceSwitches();
}

void Presenter::FollowDeviceSwitches() {
    if (Screen::neverSleep() != screensaverOff_) {
        screensaverOff_ = Screen::neverSleep();
        screensaverOff_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    // Catches up with the engine's counter: if it went from 2 to 5 since the last call, three
    // lines are logged.
    for (; vibrations_ < Handheld::vibrationCount(); ++vibrations_)
        Debug::Log("Window: the device vibrates (the desktop has nothing to vibrate)");
}

void Presenter::Draw() {
    if (displayLost_ || minimised_) return;
    if (options_.fast) {
        const auto now = std::chrono::steady_clock::now();
        // This is a sixtieth of a second of real time. Calls that come sooner are skipped, not
        // delayed: with one every 10 ms, those at 0, 20 and 40 ms draw and those at 10 and 30 ms
        // do not.
        if (now - lastDraw_ < std::chrono::microseconds(16667)) return;
        lastDraw_ = now;
    }
    if (Paint()) Present();
}

bool Presenter::Paint() {
    if (displayLost_) return false;
    window_->MakeCurrent();
    world_->Draw(width_, height_);  // the 3D world behind the UI, on the sky
    // The batch draws over what is there, so it starts after the world; the GUI follows the
    // canvases and so lies on top of them.
    batch_->Begin(width_, height_);
    canvases_->Paint();
    gui_->Paint(height_);
    batch_->End();
    // Runs once per painted frame, so texts do not age while drawing is skipped.
    texts_->EndFrame();
    return true;
}

void Presenter::Present() {
    if (window_->displayLost()) return LoseDisplay();
    window_->Swap();
    if (window_->displayLost()) LoseDisplay();
}

FrameCapture Presenter::DrawAndCapture() {
    if (!Paint()) return {};
    // Read before Present, since a swap leaves the back buffer's contents undefined.
    FrameCapture capture = FrameCapture::ReadBackBuffer(width_, height_);
    Present();
    return capture;
}

void Presenter::Finish() {
    if (options_.screenshot.empty()) return;
    // This bypasses Draw, so neither a minimised window nor the frame cap holds back the last
    // picture.
    const FrameCapture capture = DrawAndCapture();
    std::string error = "the display went away";
    // After a loss SavePng is not called, so the message set above stands.
    if (displayLost_ || !capture.SavePng(options_.screenshot, error)) {
        Debug::LogError(fmt::format("Window: no screenshot written to {}: {}", options_.screenshot, error));
        return;
    }
    Debug::Log(fmt::format("Window: screenshot of {}x{} written to {}", capture.width(), capture.height(),
                           options_.screenshot));
}

void Presenter::LoseDisplay() {
    if (displayLost_) return;
    displayLost_ = true;
    window_->Abandon();
    Debug::LogWarning("Window: the display went away, the run goes on headless");
}

}  // namespace engine
