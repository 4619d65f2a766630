/*
 * Creates a uniquely named temp folder, writes files into it, builds file URLs for them, and
 * deletes the folder on destruction.
 */
#include "platform/net/TempFolder.h"

#include <stdlib.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace engine::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "nb-net-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: cannot create " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view content) const {
    auto file = path_ / name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::FileUrl(std::string_view name) const {
    std::string url = "file://";
    // Unsigned, because isalnum is undefined for negative values. A space becomes %20.
    for (unsigned char c : (path_ / name).string()) {
        if (std::isalnum(c) ||
            std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            url += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the terminating null.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

}  // namespace engine::test
