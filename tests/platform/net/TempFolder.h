#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace engine::test {

// A fresh folder under the system temp folder, removed with everything in it on destruction.
class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Write(std::string_view name, std::string_view content) const;
    // The file:// URL of a name in the folder, percent-encoded.
    std::string FileUrl(std::string_view name) const;

  private:
    std::filesystem::path path_;
};

}  // namespace engine::test
