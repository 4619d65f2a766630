#pragma once
#include "platform/math/Vector2.h"

namespace engine {

// What a renderer draws with: here only where its main texture sits on the surface.
struct Material {
    Vector2 mainTextureOffset{0, 0};  // in texture widths, scrolled by drifting surfaces
};

}  // namespace engine
