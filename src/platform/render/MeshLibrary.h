#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/render/Mesh.h"

namespace engine {

// The run's models by name (`MeshRenderer::mesh`): the game registers a maker for each name, and
// the first lookup makes the mesh, which is then kept for the run.
class MeshLibrary {
public:
    using Maker = std::function<Mesh()>;
    static void Register(const std::string& name, Maker make);
    // The mesh of `name`, or null when no maker has that name.
    static const Mesh* Find(const std::string& name);
};

}  // namespace engine
