#pragma once
#include <functional>
#include <memory>
#include <string>

#include "OffscreenGl.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/worlddraw/WorldRenderer.h"
#include "support/EngineFixture.h"

namespace worlddraw_tests {

// An engine run with a main camera, drawn by a world renderer into an offscreen framebuffer of
// the screen's size. One GL context serves the whole suite; each test gets its own renderer.
class WorldDrawTest : public testing_support::EngineTest {
protected:
    static constexpr int kWidth = 320, kHeight = 180;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A box of side 1 in one colour, registered in the mesh library under `name`.
    static void RegisterBox(const std::string& name, engine::Color color);
    // A flat 1 x 1 square in the XZ plane facing up, uv 0..1 across it, in one colour.
    static engine::Mesh Square(engine::Color color);
    engine::MeshRenderer* AddModel(const std::string& name, const std::string& mesh, engine::Vector3 position,
                                   engine::Vector3 scale = {1, 1, 1});
    // A PNG image; `pixel` gives the colour at (x, y), rows from the top as image files keep them.
    static std::string Png(int width, int height, const std::function<engine::Color(int x, int y)>& pixel);
    // Draws a frame and reads it back.
    void Draw();
    // The drawn pixel where the camera projects a world point.
    engine::Color PixelAt(engine::Vector3 world) const;

    static std::unique_ptr<OffscreenGl> gl;
    engine::Camera* camera = nullptr;
    std::unique_ptr<engine::WorldRenderer> renderer;
};

// Whether every channel of a pixel lies within `tolerance` of the colour's.
bool Near(engine::Color pixel, engine::Color expected, float tolerance = 0.02f);
// Whether a channel (0 red, 1 green, 2 blue) clearly leads the other two.
bool Mostly(engine::Color pixel, int channel);

}  // namespace worlddraw_tests
