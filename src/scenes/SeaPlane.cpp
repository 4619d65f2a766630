#include "scenes/SeaPlane.h"

#include <memory>

#include "battle/WaterMoverInfinity.h"
#include "battle/WaterSimpleScript.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"
#include "scenes/Models.h"

namespace scenes {

namespace {

constexpr float kSeaSize = 8000;                          // wider than the camera's far plane
constexpr engine::Vector2 kWaterDrift{0.0004f, 0.0002f};  // texture widths per physics step
constexpr const char* kWaterImage = "Image/sea";          // a PNG, made by scripts/make-textures

// The packaged water image; a blank texture when it cannot be read, so the sea shows its colour.
std::shared_ptr<const engine::Texture2D> WaterTexture() {
    auto texture = std::make_shared<engine::Texture2D>(1, 1);
    texture->name = "sea";
    if (const auto png = engine::Resources::LoadText(kWaterImage)) texture->LoadImage(*png);
    return texture;
}

}  // namespace

engine::GameObject* BuildSeaPlane(engine::GameObject* followed) {
    engine::GameObject* sea = engine::GameObject::Create("Sea");
    sea->transform().SetLocalScale({kSeaSize, 1, kSeaSize});
    AddModel(*sea, models::kSea, models::kSeaBounds)->material.mainTexture = WaterTexture();
    if (!followed) return sea;
    sea->AddComponent<WaterMoverInfinity>()->tTarget = followed;
    sea->AddComponent<WaterSimpleScript>()->offestValue = kWaterDrift;
    return sea;
}

}  // namespace scenes
