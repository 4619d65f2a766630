/*
 * Turns extensionless resource paths into files under Root() and reads them as text or audio
 * clips. Each lookup passes IsSafe first; then FileOf tries a list of extensions for one file, or
 * a folder is walked and its entries are filtered by the same lists. Nothing is kept between
 * calls, so each one goes to the disk again.
 */
#include "platform/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/audio/AudioClip.h"
#include "platform/core/FrameHooks.h"
#include "platform/system/Application.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// The order decides when names clash: FileOf returns the first match, so for "loc" a loc.txt wins
// over a loc.json.
const std::vector<std::string>& TextExtensions() {
    static const std::vector<std::string> ext{".txt", ".xml", ".json", ".bytes", ".csv"};
    return ext;
}

// Resource paths never leave the Resources folder.
bool IsSafe(const std::string& path) {
    const fs::path p(path);
    if (p.is_absolute()) return false;
    return std::none_of(p.begin(), p.end(), [](const fs::path& part) { return part == ".."; });
}
}  // namespace

std::string Resources::Root() { return Application::Facts().assetsDir + "/Resources"; }

std::string Resources::FileOf(const std::string& path, const std::vector<std::string>& extensions) {
    if (!IsSafe(path)) return "";
    std::error_code ec;
    for (const auto& ext : extensions) {
        // The extension is appended, not replaced, so "a.b" becomes a.b.txt and keeps its own dot.
        const fs::path file = fs::path(Root()) / (path + ext);
        if (fs::is_regular_file(file, ec)) return file.string();
    }
    return "";
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    const std::string file = FileOf(path, TextExtensions());
    if (file.empty()) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file adds no characters, so it loads as an empty string and stays distinct from the
    // nullopt of a missing one.
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Resources::TextNamesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (!IsSafe(folder)) return names;
    std::error_code ec;
    const fs::path dir = fs::path(Root()) / folder;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // An error here skips just this entry, since increment resets ec; an error from increment
        // itself ends the loop with the names found so far.
        if (!it->is_regular_file(ec)) continue;
        const auto& ext = TextExtensions();
        if (std::find(ext.begin(), ext.end(), it->path().extension().string()) == ext.end()) continue;
        // a.txt and a.xml both give "a", so a name can appear twice.
        names.push_back(it->path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

namespace {
const std::vector<std::string>& ClipExtensions() {
    static const std::vector<std::string> ext{".wav", ".ogg", ".flac"};
    return ext;
}
}  // namespace

template <>
std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path) {
    const std::string file = FileOf(path, ClipExtensions());
    if (file.empty()) return nullptr;
    // filename, not stem: the path carries no extension, and stem would cut "hit.v2" to "hit".
    return AudioClip::FromFile(file, fs::path(path).filename().string());
}

template <>
std::vector<std::shared_ptr<AudioClip>> Resources::LoadAll<AudioClip>(const std::string& folder) {
    std::vector<std::shared_ptr<AudioClip>> clips;
    if (!IsSafe(folder)) return clips;
    std::error_code ec;
    std::vector<fs::path> files;
    const fs::path dir = fs::path(Root()) / folder;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const auto& ext = ClipExtensions();
        if (std::find(ext.begin(), ext.end(), it->path().extension().string()) != ext.end())
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    // A file that yields no clip is left out, so the list holds no null pointers.
    for (const auto& file : files)
        if (auto clip = AudioClip::FromFile(file.string(), file.stem().string()))
            clips.push_back(std::move(clip));
    return clips;
}

namespace {
class FrameDelayedOperation : public AsyncOperation {
public:
    void Complete() { Finish(); }
};
}  // namespace

std::shared_ptr<AsyncOperation> Resources::UnloadUnusedAssets() {
    auto op = std::make_shared<FrameDelayedOperation>();
    // The hook holds its own reference, so the operation lives until it completes even when the
    // caller drops it.
    FrameHooks::RunOnce(FrameStage::Input, [op] { op->Complete(); });
    return op;
}

}  // namespace engine
