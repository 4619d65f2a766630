#pragma once
#include <memory>
#include <string>
#include <vector>

#include "OffscreenGl.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/worlddraw/WorldRenderer.h"
#include "support/AppTest.h"

namespace worlddraw_tests {

// The whole app from its start-up scene, its world drawn at 1280 x 720 as the window shows it,
// and looked at where the main camera projects points of its objects.
class GameWorldTest : public testing_support::AppTest {
protected:
    static constexpr int kWidth = 1280, kHeight = 720;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Draws the frame as it stands and reads it back.
    void Draw();
    // Writes the frame last drawn to NAME.png in the build's screenshots folder, for a person to see.
    void SaveScreenshot(const std::string& name) const;
    // The drawn pixel where the main camera projects a world point; nothing off the screen.
    bool PixelAt(engine::Vector3 world, engine::Color& pixel) const;
    // Whether a point of `object` shows on the screen: it lies in view and hiding the object's
    // models changes its pixel (nothing stands in front of it there). Draws twice.
    bool ShowsAt(engine::GameObject& object, engine::Vector3 world);

    // The vertex colours of the models of an object and its descendants.
    static std::vector<engine::Color> ColoursOf(const engine::GameObject& object);
    // Whether a pixel is one of these colours as the world's light shows it, from the shaded side
    // (ambient) to the side that faces the sun.
    bool OnColours(engine::Color pixel, const std::vector<engine::Color>& colours) const;
    // Sky, or sea: bluer than anything else in the scene.
    bool SeaOrSky(engine::Color pixel) const;

    static std::unique_ptr<OffscreenGl> gl;
    std::unique_ptr<engine::WorldRenderer> renderer;
};

}  // namespace worlddraw_tests
