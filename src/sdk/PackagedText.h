#pragma once
#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace VQConfigsParser {

// One file of the app's packaged streaming assets, as read by ReadPackagedText or
// ReadPackagedTextNow.
struct PackagedText {
    std::string path;
    bool fromArchive = false;  // the folder is a URL: the file came through the web loader
    bool read = false;         // false: the file could not be opened or fetched; text is empty
    std::string text;

    // How long ReadPackagedTextNow waits for the web loader (10 s in every run unless a test
    // shortens it); running out counts as a file that could not be read.
    static double& BlockingReadLimitSeconds();
};

// Reads a packaged file: from a plain folder at once, or over frames through the web loader
// when the packaged files live inside an archive (their folder is a URL).
engine::Routine ReadPackagedText(std::string fileName, std::shared_ptr<PackagedText> out);

// The same read on the calling thread, waiting for the web loader at most
// BlockingReadLimitSeconds().
PackagedText ReadPackagedTextNow(const std::string& fileName);

}  // namespace VQConfigsParser
