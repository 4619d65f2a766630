#pragma once
#include <functional>
#include <string>
#include <vector>

#include "WindowTest.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/window/FrameCapture.h"
#include "platform/worlddraw/WorldLook.h"

namespace worlddraw_tests {

// The whole app in a 1280 x 720 window, its world and UI drawn by the window's presenter, and
// looked at where the main camera projects points of its objects.
class GameWorldTest : public testing_support::WindowTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    void SetUp() override;
    // Starts the app in the window; `before` runs on the fresh run before its start-up scene.
    void StartApp(const std::function<void()>& before = {});

    // The offer windows and their input block, and the daily bonus's panel, which stand over the
    // whole screen while they are open.
    static void PutAwayWhatCoversTheScreen();
    // Draws the frame as it stands and reads it back.
    void Draw();
    // Writes the frame last drawn to NAME.png in the build's screenshots folder, for a person to see.
    void SaveScreenshot(const std::string& name) const;
    // The drawn pixel where the main camera projects a world point; false off the screen.
    bool PixelAt(engine::Vector3 world, engine::Color& pixel) const;
    // Whether a point of `object` shows on the screen: it lies in view and hiding the object's
    // models changes its pixel (nothing stands in front of it there).
    bool ShowsAt(engine::GameObject& object, engine::Vector3 world);

    // The middle of each of an object's models (hull, sails, flag, ...), in the world.
    static std::vector<engine::Vector3> ModelMiddles(engine::GameObject& object);
    // How many of the points of `object` show on the screen (the UI leaves them in sight); each
    // one that shows is expected to be drawn in the object's colours.
    int ExpectShownInItsColours(engine::GameObject& object, const std::vector<engine::Vector3>& points);

    // The vertex colours of the models of an object and its descendants.
    static std::vector<engine::Color> ColoursOf(engine::GameObject& object);
    // Whether a pixel is one of these colours, or a blend of two, as the world's light shows it,
    // from the shaded side (ambient) to the side that faces the sun.
    bool OnColours(engine::Color pixel, const std::vector<engine::Color>& colours) const;
    // Sky, or sea: bluer than anything else in the scene.
    bool SeaOrSky(engine::Color pixel) const;

    engine::FrameCapture frame;
    const engine::WorldLook look{};  // the presenter's world renderer draws with the default look
};

}  // namespace worlddraw_tests
