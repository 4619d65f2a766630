/*
 * Builds SDL events by hand, sends them through the window's queue and checks what the engine's
 * input, screen and application state report a frame later. The fixture opens a window before each
 * test, and its static builders zero an event before filling in the fields that matter. Each Send
 * runs exactly one frame, so an empty Send is how a test lets a frame pass without input. The
 * expectations therefore depend on the number and order of the Sends.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "WindowTest.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/system/Application.h"
#include "platform/system/Handheld.h"

namespace testing_support {
namespace {

// Counts what the app hears of going to the background and back.
class PauseProbe : public engine::Component {
public:
    int pauses = 0, resumes = 0;
    // The conditional yields the counter itself, not a copy, so true raises pauses and false
    // raises resumes.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }
};

// The window's events, as the desktop sends them, reach the engine before the next frame.
class WindowEvents : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test sends events
        // without a window.
        ASSERT_TRUE(OpenWindow());
    }
    // SDL gives a finger's x and y as fractions of the window from its upper left, not as pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event WindowEvent(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }
};

TEST_F(WindowEvents, TheLeftButtonIsOneFingerCountedFromTheLowerLeft) {
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)});
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    // SDL counts y downwards, so 200 in a window 720 high becomes 720 - 200 = 520.
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{100, 520}));
    Send({Mouse(SDL_MOUSEMOTION, 150, 200)});
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(engine::Input::GetTouch(0).position, (engine::Vector2{150, 520}));
    // With the button still held and no motion, the finger stays and only its phase changes.
    Send({});
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    Send({Mouse(SDL_MOUSEBUTTONUP, 150, 200)});
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    // An ended finger is still listed in the frame of its release and is gone one frame later.
    Send({});
    EXPECT_EQ(engine::Input::touchCount(), 0);
    // While the mouse rests, fingers fed by someone else (the autoplay driver) are left alone.
    engine::Input::SetFingers({{7, {10, 10}, engine::TouchPhase::Began}});
    Send({});
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 7);
}

TEST_F(WindowEvents, TouchesAreFingersAndTheWheelPinchesWithTwo) {
    Send({Finger(SDL_FINGERDOWN, 11, 0.25f, 0.5f), Finger(SDL_FINGERDOWN, 12, 0.75f, 0.25f)});
    ASSERT_EQ(engine::Input::touchCount(), 2);
    // 0.75 of 1280 is 960, and 0.25 down from the top of 720 leaves 540 from the bottom.
    EXPECT_EQ(engine::Input::GetTouch(1).position, (engine::Vector2{960, 540}));
    Send({Finger(SDL_FINGERUP, 11, 0.25f, 0.5f), Finger(SDL_FINGERUP, 12, 0.75f, 0.25f)});
    // This drops the two ended fingers, so that those counted after the wheel event can only come
    // from the wheel.
    Send({});
    ASSERT_EQ(engine::Input::touchCount(), 0);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    Send({wheel});
    ASSERT_EQ(engine::Input::touchCount(), 2);
    // The gap in the wheel's first frame is the baseline; for a positive wheel.y it must widen in
    // the next frame, though no further event comes.
    const float before = engine::Input::GetTouch(1).position.x - engine::Input::GetTouch(0).position.x;
    Send({});
    EXPECT_GT(engine::Input::GetTouch(1).position.x - engine::Input::GetTouch(0).position.x, before);
    for (int i = 0; i < 6; ++i) Send({});
    EXPECT_EQ(engine::Input::touchCount(), 0);  // the fingers lift once the wheel rests
}

TEST_F(WindowEvents, EscapeAndTheBackKeyAreTheBackKeyBackQuotePassesAndF5ShakesForOneFrame) {
    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        // Press and release arrive in the same frame, and the press must still be seen. The empty
        // Send then clears it before the second key code is tried.
        Send({Key(SDL_KEYDOWN, back), Key(SDL_KEYUP, back)});
        EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Escape));
        Send({});
        EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Escape));
    }
    // Press and release go in separate frames here, so GetKeyDown and GetKeyUp are each checked in
    // their own.
    Send({Key(SDL_KEYDOWN, SDLK_BACKQUOTE)});
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::BackQuote));
    Send({Key(SDL_KEYUP, SDLK_BACKQUOTE)});
    EXPECT_TRUE(engine::Input::GetKeyUp(engine::KeyCode::BackQuote));

    // The console counts a frame as a shake above 5 g squared.
    EXPECT_LT(engine::Input::acceleration().SqrMagnitude(), 5);
    Send({Key(SDL_KEYDOWN, SDLK_F5), Key(SDL_KEYUP, SDLK_F5)});
    EXPECT_GT(engine::Input::acceleration().SqrMagnitude(), 5);
    Send({});
    EXPECT_LT(engine::Input::acceleration().SqrMagnitude(), 5);
}

TEST_F(WindowEvents, ClosingQuitsMinimisingGoesToTheBackgroundAndTheDeviceSwitchesAreFollowed) {
    // The probe must exist before the window is minimised, since it counts only the calls made to
    // it.
    auto* probe = engine::GameObject::Create("Probe")->AddComponent<PauseProbe>();
    Send({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(probe->pauses, 1);
    Send({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_EQ(probe->resumes, 1);

    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    engine::Screen::SetNeverSleep(true);  // as the menu and the battle do
    // The setting reaches SDL when the window is next served, so a Send has to come between the
    // change and the check.
    Send({});
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    engine::Handheld::Vibrate();
    Send({});
    EXPECT_EQ(log->Count("Window: the device vibrates (the desktop has nothing to vibrate)"), 1);

    // Checked beforehand, so that the later true can only come from the SDL_QUIT event.
    EXPECT_FALSE(engine::Application::quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send({quit});
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(WindowEvents, ResizingTheWindowResizesTheScreenWithItsOrientation) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 600, 900);
    // The desktop may apply the new size later than the call returns, so this polls up to 100
    // times, 10 ms apart, and stops as soon as the width has arrived.
    for (int i = 0; i < 100 && engine::Screen::width() != 600; ++i) {
        SDL_Delay(10);
        Send({});
    }
    EXPECT_EQ(engine::Screen::width(), 600);
    EXPECT_EQ(engine::Screen::height(), 900);
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
    // The drawn frame must follow the new size too, not just the number the engine reports.
    EXPECT_EQ(Capture().width(), 600);
}

}  // namespace
}  // namespace testing_support
