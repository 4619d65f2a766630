#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WorldDrawTest.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/system/Application.h"

namespace worlddraw_tests {
namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kDark{0.1f, 0.2f, 0.4f, 1};
constexpr Color kLight{0.9f, 0.95f, 1, 1};

class SurfaceImageTest : public WorldDrawTest {};

// The sea seen from straight above: its image is dark on the left half and light on the right,
// once across the whole plane; a drift of half the image's width swaps what lies below a point.
TEST_F(SurfaceImageTest, TheTextureOffsetMovesTheSeasPatternAndEachImageIsUploadedOnce) {
    engine::MeshLibrary::Register("white_sea", [] { return Square(Color::White()); });
    engine::MeshRenderer* sea = AddModel("Sea", "white_sea", {0, 0, 0}, {100, 1, 100});
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    ASSERT_TRUE(texture->LoadImage(Png(2, 1, [](int x, int) { return x == 0 ? kDark : kLight; })));
    sea->material.mainTexture = texture;
    camera->transform().SetPosition({0, 20, 0});
    camera->transform().SetEulerAngles({90, 0, 0});  // looking down
    const Vector3 quarter{-25, 0, 0};                // u = 0.25, the dark texel's centre

    Draw();
    const Color before = PixelAt(quarter);
    EXPECT_LT(before.r, 0.3f);
    sea->material.mainTextureOffset = {0.5f, 0};
    Draw();
    const Color after = PixelAt(quarter);
    EXPECT_GT(after.r, 0.7f);
    sea->material.mainTextureOffset = {1.5f, 0};  // the image repeats
    Draw();
    EXPECT_GT(PixelAt(quarter).r, 0.7f);
    EXPECT_EQ(renderer->stats().textureUploads, 1);

    // The scene made again makes its texture again, from the same image: nothing is uploaded.
    auto again = std::make_shared<engine::Texture2D>(1, 1);
    ASSERT_TRUE(again->LoadImage(std::string(texture->encoded())));
    sea->material.mainTexture = again;
    texture.reset();
    Draw();
    EXPECT_GT(PixelAt(quarter).r, 0.7f);
    EXPECT_EQ(renderer->stats().textureUploads, 1);
    // Another image is.
    ASSERT_TRUE(again->LoadImage(Png(2, 1, [](int, int) { return kDark; })));
    Draw();
    EXPECT_LT(PixelAt(quarter).r, 0.3f);
    EXPECT_EQ(renderer->stats().textureUploads, 2);
}

// Resources/Sprites/flag.png: yellow over the top half, blue at the lower left, clear at the
// lower right.
class SpriteTest : public WorldDrawTest {
protected:
    void SetUp() override {
        WorldDrawTest::SetUp();
        const std::filesystem::path sprites = data.path() / "assets/Resources/Sprites";
        std::filesystem::create_directories(sprites);
        std::ofstream(sprites / "flag.png", std::ios::binary) << Png(4, 4, [](int x, int y) {
            if (y < 2) return Color{1, 1, 0, 1};
            return x < 2 ? Color{0, 0, 1, 1} : Color{0, 0, 0, 0};
        });
        engine::Application::Facts().assetsDir = (data.path() / "assets").string();
    }
};

TEST_F(SpriteTest, ASpriteIsItsImageOnAUnitSquareInItsObjectsPlaneWithTheImagesTopUp) {
    auto* object = engine::GameObject::Create("Flag");
    object->transform().SetPosition({0, 0, 10});
    object->transform().SetLocalScale({4, 4, 4});
    object->AddComponent<engine::SpriteRenderer>()->sprite = "flag";
    auto* missing = engine::GameObject::Create("Missing");
    missing->AddComponent<engine::SpriteRenderer>()->sprite = "no_such_sprite";
    for (int frame = 0; frame < 2; ++frame) Draw();
    EXPECT_TRUE(Near(PixelAt({0, 1, 10}), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(PixelAt({-1, -1, 10}), {0, 0, 1, 1}));
    EXPECT_TRUE(Near(PixelAt({1, -1, 10}), renderer->look().sky)) << "the clear part shows what is behind";
    EXPECT_TRUE(Near(PixelAt({0, 3, 10}), renderer->look().sky)) << "the square is 4 high";
    EXPECT_EQ(renderer->stats().textureUploads, 1);
    EXPECT_EQ(log->Count("WorldRenderer: no image for the sprite \"no_such_sprite\""), 1);
}

}  // namespace
}  // namespace worlddraw_tests
