/*
 * Gives each drawing test an engine, a main camera and a world renderer, and reads what was drawn
 * at projected world points. The GL context is made before a suite's first test and outlives every
 * renderer in it. Tests place objects with AddModel or their own code, call Draw, which renders
 * and copies the pixels back, and then ask PixelAt, which sees only that last copy. RegisterBox,
 * Square and Png make simple content whose colours are known in advance.
 */
#include "WorldDrawTest.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <vector>

#include "platform/render/MeshLibrary.h"
#include "platform/system/Application.h"
#include "platform/worlddraw/BuiltInMeshes.h"

namespace worlddraw_tests {

std::unique_ptr<OffscreenGl> WorldDrawTest::gl;

void WorldDrawTest::SetUpTestSuite() { gl = std::make_unique<OffscreenGl>(kWidth, kHeight); }

void WorldDrawTest::TearDownTestSuite() { gl.reset(); }

void WorldDrawTest::SetUp() {
    EngineTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test draws without a context.
    ASSERT_TRUE(gl->error().empty()) << gl->error();
    StartEngine();
    // The camera projects to the screen size held here, so it must equal the framebuffer's size
    // for PixelAt to look at the right pixel.
    engine::Application::Facts().screenWidth = kWidth;
    engine::Application::Facts().screenHeight = kHeight;
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
    renderer = std::make_unique<engine::WorldRenderer>();
    ASSERT_TRUE(renderer->error().empty()) << renderer->error();
}

void WorldDrawTest::TearDown() {
    // The renderer goes first, while the engine is still up and the suite's GL context still
    // exists.
    renderer.reset();
    EngineTest::TearDown();
}

void WorldDrawTest::RegisterBox(const std::string& name, engine::Color color) {
    // The colour is captured by value, so the mesh builder can run after this call has returned.
    engine::MeshLibrary::Register(name, [color] {
        engine::Mesh mesh = engine::BuiltInMeshes::UnitCube();
        for (engine::MeshVertex& v : mesh.vertices) v.color = color;
        return mesh;
    });
}

engine::Mesh WorldDrawTest::Square(engine::Color color) {
    engine::Mesh mesh;
    // Taking 0.5 from each uv centres the square on the origin: uv (1, 0) stands at (0.5, 0,
    // -0.5). Scaled by 100, u = 0.25 therefore lies at x = -25.
    for (const engine::Vector2 uv : {engine::Vector2{0, 0}, {1, 0}, {1, 1}, {0, 1}})
        mesh.vertices.push_back({{uv.x - 0.5f, 0, uv.y - 0.5f}, {0, 1, 0}, color, uv});
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

engine::MeshRenderer* WorldDrawTest::AddModel(const std::string& name, const std::string& mesh,
                                              engine::Vector3 position, engine::Vector3 scale) {
    auto* object = engine::GameObject::Create(name);
    object->transform().SetPosition(position);
    object->transform().SetLocalScale(scale);
    auto* model = object->AddComponent<engine::MeshRenderer>();
    model->mesh = mesh;
    return model;
}

std::string WorldDrawTest::Png(int width, int height,
                               const std::function<engine::Color(int x, int y)>& pixel) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_LockSurface(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const engine::Color c = pixel(x, y);
            auto* p = static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
            const float channels[4] = {c.r, c.g, c.b, c.a};
            // Channels are expected in 0 to 1 and are rounded, not cut off: 0.5 becomes 128.
            for (int i = 0; i < 4; ++i) p[i] = static_cast<Uint8>(std::lround(channels[i] * 255));
        }
    SDL_UnlockSurface(surface);
    // The raw pixel size plus 4096 bytes leaves room for PNG's own overhead, which outweighs the
    // pixels in images as tiny as these tests use.
    std::vector<char> buffer(static_cast<std::size_t>(width * height * 4 + 4096));
    SDL_RWops* out = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 keeps the stream open after saving, because its position then tells how many bytes
    // were written.
    IMG_SavePNG_RW(surface, out, 0);
    const auto size = static_cast<std::size_t>(SDL_RWtell(out));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    // The length is passed along because PNG data contains zero bytes, which would otherwise end
    // the string early.
    return {buffer.data(), size};
}

void WorldDrawTest::Draw() {
    renderer->Draw(kWidth, kHeight);
    gl->Read();
}

engine::Color WorldDrawTest::PixelAt(engine::Vector3 world) const {
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // floor also rounds negative positions downwards. At clamps them, so a point off the screen
    // answers with an edge pixel and does not fail.
    return gl->At(static_cast<int>(std::floor(screen.x)), static_cast<int>(std::floor(screen.y)));
}

// Alpha is not compared.
bool Near(engine::Color pixel, engine::Color expected, float tolerance) {
    return std::fabs(pixel.r - expected.r) <= tolerance && std::fabs(pixel.g - expected.g) <= tolerance &&
           std::fabs(pixel.b - expected.b) <= tolerance;
}

bool Mostly(engine::Color pixel, int channel) {
    const float c[3] = {pixel.r, pixel.g, pixel.b};
    // The channel must lead each other one by at least 0.2, so yellow (1, 1, 0) is not mostly red:
    // green equals it.
    for (int other = 0; other < 3; ++other)
        if (other != channel && c[channel] < c[other] + 0.2f) return false;
    return true;
}

}  // namespace worlddraw_tests
