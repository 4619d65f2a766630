#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/AsyncOperation.h"

namespace engine {

class AudioClip;

// Resources packaged with the app, by path under the assets' Resources/ folder, without the
// file's extension (as the game names them: "CustomCode/VQEvents", "loc").
class Resources {
public:
    // The text of a text resource (.txt, .xml, .json, .bytes, .csv), or nothing.
    static std::optional<std::string> LoadText(const std::string& path);
    // The names of the text resources directly inside a folder, sorted by name.
    static std::vector<std::string> TextNamesIn(const std::string& folder);
    // The file behind a resource path with one of the given extensions, or "".
    static std::string FileOf(const std::string& path, const std::vector<std::string>& extensions);
    static std::string Root();

    // Assets of a kind by path, or every one of them in a folder and its subfolders (sorted
    // by path). AudioClip: .wav, .ogg, .flac files, each named as its file without extension.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path);
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder);

    // Frees assets nothing refers to; finishes over a frame. Nothing is cached on the desktop,
    // so there is nothing to free, but callers wait on it as on a device.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path);
template <>
std::vector<std::shared_ptr<AudioClip>> Resources::LoadAll<AudioClip>(const std::string& folder);

}  // namespace engine
