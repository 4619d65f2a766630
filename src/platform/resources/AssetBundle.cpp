/*
 * Picks scenes by a case-sensitive path suffix: "a.scene" counts, "a.Scene" does not.
 */
#include "platform/resources/AssetBundle.h"

namespace engine {

std::vector<std::string> AssetBundle::GetAllScenePaths() const {
    std::vector<std::string> paths;
    for (const auto& file : files_)
        if (file.path.ends_with(".scene")) paths.push_back(file.path);
    return paths;
}

}  // namespace engine
