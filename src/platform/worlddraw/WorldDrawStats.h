#pragma once
#include <cstddef>

namespace engine {

// What the world renderer did: in its last frame, and its uploads over its whole life.
struct WorldDrawStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
    std::size_t instances = 0;
    int meshUploads = 0;
    int textureUploads = 0;
};

}  // namespace engine
