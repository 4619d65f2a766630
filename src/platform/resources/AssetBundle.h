#pragma once
#include <string>
#include <vector>

#include "platform/resources/TarArchive.h"

namespace engine {

// A loaded package: the files of its archive. Its scenes are the files ending in ".scene".
class AssetBundle {
public:
    explicit AssetBundle(std::vector<TarArchive::Entry> files) : files_(std::move(files)) {}

    // The paths of its scenes, in archive order.
    std::vector<std::string> GetAllScenePaths() const;
    const std::vector<TarArchive::Entry>& files() const { return files_; }

private:
    std::vector<TarArchive::Entry> files_;
};

}  // namespace engine
