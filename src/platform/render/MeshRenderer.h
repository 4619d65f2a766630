#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace engine {

// A model in the world, by name, with its material. Nothing is drawn; what it would show is its
// state, and whether a camera would see it is worked out from a bounding sphere round its object.
class MeshRenderer : public Component {
public:
    std::string mesh;
    Material material;
    float boundsRadius = 1;  // in the object's own units: the largest axis of its scale applies

    // Enabled on an active object, with its bounding sphere at least partly inside the view of an
    // enabled camera, between its near and far planes.
    bool isVisible() const;
};

}  // namespace engine
