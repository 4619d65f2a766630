/*
 * Makes named meshes on demand: Register stores a maker with an empty slot, and Find fills the
 * slot once and returns a pointer into the run's table.
 */
#include "platform/render/MeshLibrary.h"

#include <map>
#include <optional>

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct Entry {
    MeshLibrary::Maker make;
    std::optional<Mesh> mesh;
};
struct Library {
    // Map nodes stay put, so adding other names leaves returned pointers valid.
    std::map<std::string, Entry, std::less<>> entries;
};
Library& TheLibrary() { return PerRun<Library>(); }
}  // namespace

void MeshLibrary::Register(const std::string& name, Maker make) {
    // Registering a name again discards its mesh, which ends pointers to it.
    TheLibrary().entries[name] = Entry{std::move(make), std::nullopt};
}

const Mesh* MeshLibrary::Find(const std::string& name) {
    auto& entries = TheLibrary().entries;
    const auto it = entries.find(name);
    if (it == entries.end()) return nullptr;
    if (!it->second.mesh) it->second.mesh = it->second.make();
    return &*it->second.mesh;
}

}  // namespace engine
