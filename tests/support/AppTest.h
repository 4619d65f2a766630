#pragma once
#include <functional>
#include <string>

#include "support/EngineFixture.h"

namespace testing_support {

// The whole app in a run with the manual clock, driven through its widgets by object path.
class AppTest : public EngineTest {
protected:
    // A new run of the app from its start-up scene.
    void StartApp();
    // Steps frames of 1/60 s until `done` holds or `frames` have passed; whether it holds.
    bool StepUntil(const std::function<bool()>& done, int frames = 1200);
    // The offer windows that came up are dismissed with their cross, as the player does, a cross
    // each half second while one can be pressed.
    void CloseOffers();
    static bool Shows(const std::string& path);
    static bool CanPress(const std::string& path);
    static bool InScene(const std::string& name);
};

}  // namespace testing_support
