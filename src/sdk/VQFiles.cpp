/*
 * Writes and removes files through static calls that log their outcome with one per-run logger.
 * The component instance does no file work; Awake only settles which instance is kept.
 */
#include "sdk/VQFiles.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/core/KeepFirstInstance.h"
#include "platform/core/RunState.h"

namespace VQUtils {

namespace fs = std::filesystem;

VQFiles::Statics& VQFiles::S() { return engine::PerRun<Statics>(); }

void VQFiles::Create(const std::string& filePath, const std::string& fileName,
                     const std::string& fileContent) {
    fs::create_directories(filePath);
    const std::string fullPath = filePath + "/" + fileName;
    std::ofstream out(fullPath, std::ios::binary | std::ios::trunc);
    if (!out) throw std::system_error(errno, std::generic_category(), "cannot create " + fullPath);
    out << fileContent;
    // Closing flushes the buffer, so a full disk may show up only now; a test made before this
    // line would miss it.
    out.close();
    if (!out) throw std::system_error(errno, std::generic_category(), "cannot write " + fullPath);
    S().vqLogger.Log("Created file: " + fullPath);
}

void VQFiles::Delete(const std::string& path) {
    // With an error code, a path that cannot be queried yields an unknown status instead of an
    // exception and ends in the warning below.
    std::error_code error;
    const auto status = fs::status(path, error);
    if (!fs::exists(status) || fs::is_directory(status)) {
        S().vqLogger.LogWarning(path + " not found!");
        return;
    }
    // This form throws when the removal fails, so the success line is not logged then.
    fs::remove(path);
    S().vqLogger.Log(path + " deleted successfully!");
}

void VQFiles::Awake() { engine::KeepFirstInstance(S().Instance, *this); }

}  // namespace VQUtils
