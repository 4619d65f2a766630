#pragma once
#include <memory>

#include "platform/math/Vector2.h"
#include "platform/render/Texture2D.h"

namespace engine {

// What a renderer draws with: its main texture and where that sits on the surface.
struct Material {
    std::shared_ptr<const Texture2D> mainTexture;
    Vector2 mainTextureOffset{0, 0};  // in texture widths, scrolled by drifting surfaces
};

}  // namespace engine
