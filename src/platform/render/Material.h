#pragma once
#include <memory>

#include "platform/render/Texture2D.h"

namespace engine {

// What a renderer draws with: here only its main texture.
struct Material {
    std::shared_ptr<const Texture2D> mainTexture;
};

}  // namespace engine
