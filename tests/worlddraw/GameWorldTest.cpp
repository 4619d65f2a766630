/*
 * Boots the game in a window, captures its frames and judges them at the pixels where the main
 * camera projects world points. A test calls StartApp first; Draw then fills `frame`, and PixelAt
 * and SaveScreenshot read that last capture, so a change in the scene stays unseen until the next
 * Draw. ShowsAt draws for itself, and ExpectShownInItsColours builds on the frame it leaves
 * behind. The colour checks compare pixels with mesh vertex colours lit by `look`.
 */
#include "GameWorldTest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/render/Camera.h"
#include "platform/render/MeshLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/GameScenes.h"

namespace worlddraw_tests {

namespace {

// The largest difference in a single channel; alpha is left out.
float Gap(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// Appends the object's own models and then those of its descendants, without clearing `out`, so
// callers pass an empty vector.
void ModelsOf(engine::GameObject& object, std::vector<engine::MeshRenderer*>& out) {
    for (engine::MeshRenderer* model : object.GetComponents<engine::MeshRenderer>()) out.push_back(model);
    for (engine::Transform* child : object.transform().children()) ModelsOf(child->gameObject(), out);
}

}  // namespace

void GameWorldTest::SetUp() { WindowTest::SetUp(); }

void GameWorldTest::StartApp(const std::function<void()>& before) {
    // A failed ASSERT leaves only this function, so nothing is booted but the calling test carries
    // on unless it checks for the failure.
    ASSERT_TRUE(OpenWindow(kWidth, kHeight));
    if (before) before();
    scenes::InstallGame();
    engine->Boot(0);
}

void GameWorldTest::PutAwayWhatCoversTheScreen() {
    for (const char* over : {"Canvas/DailyBonus", "OfferWindows", "OfferBlock"})
        if (engine::GameObject* object = engine::GameObject::Find(over)) object->SetActive(false);
}

void GameWorldTest::Draw() { frame = Capture(); }

void GameWorldTest::SaveScreenshot(const std::string& name) const {
    std::filesystem::create_directories(NB_SCREENSHOT_DIR);
    std::string error;
    EXPECT_TRUE(frame.SavePng(std::string(NB_SCREENSHOT_DIR) + "/" + name + ".png", error)) << error;
}

bool GameWorldTest::PixelAt(engine::Vector3 world, engine::Color& pixel) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    // Points at or before the near plane are refused first, since a point behind the camera can
    // still project to coordinates inside the window. The upper bounds are exclusive: x = 1279.9
    // reads column 1279, while 1280 is outside. On false, `pixel` keeps its old value.
    if (screen.z <= camera->nearClipPlane || screen.x < 0 || screen.y < 0 || screen.x >= kWidth ||
        screen.y >= kHeight)
        return false;
    pixel = frame.At(static_cast<int>(screen.x), static_cast<int>(screen.y));
    return true;
}

bool GameWorldTest::ShowsAt(engine::GameObject& object, engine::Vector3 world) {
    std::vector<engine::MeshRenderer*> models;
    ModelsOf(object, models);
    engine::Color shown, hidden;
    Draw();
    if (!PixelAt(world, shown)) return false;
    // Only this object's models are switched off between the two captures, so a changed pixel is
    // put down to them.
    for (engine::MeshRenderer* model : models) model->SetEnabled(false);
    Draw();
    PixelAt(world, hidden);
    // Every model ends up enabled, and the last Draw puts the object back into `frame` for callers
    // that read pixels next.
    for (engine::MeshRenderer* model : models) model->SetEnabled(true);
    Draw();
    // 0.02 is about 5 of 255 levels, enough to pass over rounding. An object coloured like what
    // lies behind it counts as not showing.
    return Gap(shown, hidden) > 0.02f;
}

std::vector<engine::Vector3> GameWorldTest::ModelMiddles(engine::GameObject& object) {
    std::vector<engine::MeshRenderer*> models;
    ModelsOf(object, models);
    std::vector<engine::Vector3> middles;
    for (const engine::MeshRenderer* model : models) {
        const engine::Mesh* mesh = engine::MeshLibrary::Find(model->mesh);
        if (!mesh || mesh->vertices.empty()) continue;
        // The middle is that of the bounding box in the mesh's own space, not the average of the
        // vertices: x from -1 to 3 gives 1 however the vertices crowd. Models without a mesh or
        // vertices are skipped, so the result can be shorter than the list of models.
        engine::Vector3 low = mesh->vertices.front().position, high = low;
        for (const engine::MeshVertex& v : mesh->vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y),
                   std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                    std::max(high.z, v.position.z)};
        }
        middles.push_back(model->transform().TransformPoint((low + high) * 0.5f));
    }
    return middles;
}

int GameWorldTest::ExpectShownInItsColours(engine::GameObject& object,
                                           const std::vector<engine::Vector3>& points) {
    const std::vector<engine::Color> colours = ColoursOf(object);
    int shown = 0;
    for (const engine::Vector3 at : points) {
        if (!ShowsAt(object, at)) continue;
        engine::Color pixel;
        // ShowsAt has just redrawn the frame with the object visible, so this reads its lit
        // colour.
        PixelAt(at, pixel);
        EXPECT_TRUE(OnColours(pixel, colours))
            << object.name() << " at " << at << ": " << pixel.r << " " << pixel.g << " " << pixel.b;
        ++shown;
    }
    // With no point in sight no colour is checked at all, so callers need to look at this count.
    return shown;
}

std::vector<engine::Color> GameWorldTest::ColoursOf(engine::GameObject& object) {
    std::vector<engine::Color> colours;
    std::vector<engine::MeshRenderer*> models;
    ModelsOf(object, models);
    for (const engine::MeshRenderer* model : models)
        if (const engine::Mesh* mesh = engine::MeshLibrary::Find(model->mesh))
            for (const engine::MeshVertex& v : mesh->vertices)
                if (std::none_of(colours.begin(), colours.end(),
                                 [&](engine::Color c) { return c == v.color; }))
                    colours.push_back(v.color);
    return colours;
}

// A face's colour runs between its vertices' colours, so a pixel may be a blend of two of them.
bool GameWorldTest::OnColours(engine::Color pixel, const std::vector<engine::Color>& colours) const {
    const engine::Vector3 p{pixel.r, pixel.g, pixel.b};
    std::vector<engine::Vector3> lit(colours.size());
    // How squarely the face meets the sun is unknown, so 51 steps from 0 to 1 are tried. The bound
    // lies a little above 1 so that rounding in the sum cannot drop the last step.
    for (float facing = 0; facing <= 1.0001f; facing += 0.02f) {
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const engine::Color c = colours[i];
            // Light is capped at 1 per channel before it multiplies the colour, so strong sun
            // never brightens a face beyond its own colour.
            lit[i] = {c.r * std::min(look.ambient.r + look.sunlight.r * facing, 1.0f),
                      c.g * std::min(look.ambient.g + look.sunlight.g * facing, 1.0f),
                      c.b * std::min(look.ambient.b + look.sunlight.b * facing, 1.0f)};
        }
        for (std::size_t i = 0; i < lit.size(); ++i)
            for (std::size_t j = i; j < lit.size(); ++j) {
                // Finds the point nearest to the pixel on the line between two lit colours. From
                // (0,0,0) to (1,0,0), a pixel (0.3,0.02,0) gives t = 0.3 and a distance of 0.02,
                // which passes. Where j equals i the length is 0 and t stays 0, which tests the
                // single colour.
                const engine::Vector3 along = lit[j] - lit[i];
                const float length = engine::Vector3::Dot(along, along);
                const float t =
                    length > 0 ? std::clamp(engine::Vector3::Dot(p - lit[i], along) / length, 0.0f, 1.0f) : 0;
                if ((p - (lit[i] + along * t)).Magnitude() < 0.04f) return true;
            }
    }
    return false;
}

bool GameWorldTest::SeaOrSky(engine::Color pixel) const {
    // A pixel of (0.1, 0.3, 0.5) counts as sea, since blue leads red by 0.4 and exceeds green.
    return Gap(pixel, look.sky) < 0.03f || (pixel.b > pixel.r + 0.15f && pixel.b > pixel.g);
}

}  // namespace worlddraw_tests
