/*
 * Checks how UI images and texts are drawn when they stand in the world as objects. Each test
 * places a bar or a text 10 units ahead of the camera, draws, and samples pixels at world points
 * on and around it, comparing them with the expected colour or the renderer's sky. Between them
 * they cover partial fill, depth against models, alpha blending, canvas children being left out,
 * and text that is rasterised once and then reused.
 */
#include <gtest/gtest.h>

#include <string>

#include "WorldDrawTest.h"
#include "platform/ui/Widgets.h"
#include "platform/window/PresenterOptions.h"
#include "platform/window/TextCache.h"
#include "platform/window/WorldTexts.h"

namespace worlddraw_tests {
namespace {

using engine::Color;
using engine::Vector3;

constexpr Color kGreen{0, 1, 0, 1};

// The UI's images and texts on objects without a widget rectangle, standing in the world as the
// enemies' health bars and damage numbers do. The camera stands at the origin looking along +Z.
class WorldImageTest : public WorldDrawTest {
protected:
    // The scale makes the bar 8 wide and 2 high, so at (0, 0, 10) it spans x from -4 to 4 and y
    // from -1 to 1. The position is set in world space after parenting, so a parent does not shift
    // it.
    engine::Image* AddBar(Vector3 position, Color color, float fill, engine::Transform* parent = nullptr) {
        auto* object = engine::GameObject::Create("Fill", parent);
        object->transform().SetPosition(position);
        object->transform().SetLocalScale({8, 2, 1});
        auto* image = object->AddComponent<engine::Image>();
        image->color = color;
        image->fillAmount = fill;
        return image;
    }
    Color Sky() const { return renderer->look().sky; }
};

TEST_F(WorldImageTest, AHalfFilledBarShowsItsColourOnItsLeftHalfOnly) {
    AddBar({0, 0, 10}, kGreen, 0.5f);
    Draw();
    EXPECT_TRUE(Near(PixelAt({-3, 0, 10}), kGreen)) << "the filled left half";
    // Half of the 8 units ends the fill at x = 0, and the samples at -0.5 and 0.5 pin that edge
    // from both sides.
    EXPECT_TRUE(Near(PixelAt({-0.5f, 0.5f, 10}), kGreen));
    EXPECT_TRUE(Near(PixelAt({0.5f, 0, 10}), Sky())) << "the empty right half";
    EXPECT_TRUE(Near(PixelAt({3, 0, 10}), Sky()));
}

TEST_F(WorldImageTest, AShipInFrontOfTheBarHidesIt) {
    RegisterBox("red_box", {1, 0, 0, 1});
    AddBar({0, 0, 10}, kGreen, 1);
    // Seen from the origin, the box at (-2, 0, 6) covers the bar around x = -3.3, well within its
    // left end, so the two compete for the same pixels.
    AddModel("Ship", "red_box", {-2, 0, 6}, {1.5f, 1.5f, 1.5f});
    // The line of sight through (2, 0, 10) meets this box's front face, 12.5 ahead, at x = 2.5,
    // inside its span of 0.5 to 3.5. Only depth decides that the bar wins there.
    AddModel("Behind", "red_box", {2, 0, 14}, {3, 3, 3});
    Draw();
    EXPECT_TRUE(Mostly(PixelAt({-2, 0, 6}), 0)) << "the ship in front";
    EXPECT_TRUE(Near(PixelAt({2, 0, 10}), kGreen)) << "the bar in front of a ship behind it";
}

TEST_F(WorldImageTest, TheBarsAlphaFadesItOverWhatLiesBehind) {
    struct Case {
        float alpha;
        float mix;  // of the bar's colour over the sky
    };
    // One bar serves all the cases, so a changed alpha must also take effect on an image that has
    // been drawn before.
    engine::Image* bar = AddBar({0, 0, 10}, kGreen, 1);
    for (const Case c : {Case{1, 1}, Case{0.5f, 0.5f}, Case{0, 0}}) {
        bar->color.a = c.alpha;
        Draw();
        const Color sky = Sky();
        // Each channel moves from the sky towards green by `mix`: 0 leaves the sky, 0.5 lies
        // halfway and 1 is the bar alone.
        const Color expected{sky.r + (kGreen.r - sky.r) * c.mix, sky.g + (kGreen.g - sky.g) * c.mix,
                             sky.b + (kGreen.b - sky.b) * c.mix, 1};
        const Color pixel = PixelAt({0, 0, 10});
        EXPECT_TRUE(Near(pixel, expected, 0.03f))
            << "alpha " << c.alpha << ": " << pixel.r << " " << pixel.g << " " << pixel.b;
    }
}

TEST_F(WorldImageTest, AnImageOfAScreenCanvasIsNotDrawnInTheWorld) {
    auto* canvas = engine::GameObject::Create("Canvas");
    // The rectangle on the parent marks the bar as part of a screen canvas; the bar itself is the
    // same one that shows up in the other tests.
    canvas->AddComponent<engine::RectTransform>();
    AddBar({0, 0, 10}, kGreen, 1, &canvas->transform());
    Draw();
    EXPECT_TRUE(Near(PixelAt({0, 0, 10}), Sky()));
}

TEST_F(WorldImageTest, AWorldTextShowsItsLettersWhereItStands) {
    // The cache is kept in the test so that its count of rasterised texts can be read after each
    // draw.
    engine::TextCache texts(engine::PresenterOptions{}.fontFile, engine::PresenterOptions{}.boldFontFile);
    renderer->SetTextSource(engine::WorldTexts(texts));
    auto* object = engine::GameObject::Create("DamageText(Clone)");
    object->transform().SetPosition({0, 0, 10});
    object->transform().SetLocalScale({3, 3, 3});  // a line 3 units tall
    auto* text = object->AddComponent<engine::Text>();
    text->text = "888";
    text->fontSize = 40;
    text->color = {1, 1, 0, 1};
    Draw();
    // Walks from x = -6 to 6 in steps of 0.1 at one height and counts the samples that hit a
    // letter. Full yellow fails Mostly for red, as green matches it, so Near is what catches it.
    const auto lettersAcross = [&](float y) {
        int count = 0;
        for (float x = -6; x <= 6; x += 0.1f)
            if (Mostly(PixelAt({x, y, 10}), 0) || Near(PixelAt({x, y, 10}), {1, 1, 0, 1}, 0.2f)) ++count;
        return count;
    };
    EXPECT_GT(lettersAcross(0), 5) << "yellow strokes across the line";
    EXPECT_EQ(lettersAcross(2.5f), 0) << "nothing above the line";
    EXPECT_EQ(texts.rasterised(), 1);
    // Neither the text nor its style has changed, so the second frame must take the letters from
    // the cache.
    Draw();
    EXPECT_EQ(texts.rasterised(), 1) << "rasterised once";
}

}  // namespace
}  // namespace worlddraw_tests
