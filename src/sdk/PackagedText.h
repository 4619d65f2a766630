#pragma once
#include <memory>
#include <string>

#include "platform/core/Routine.h"

namespace VQConfigsParser {

// One file of the app's packaged streaming assets, as read by ReadPackagedText.
struct PackagedText {
    std::string path;
    bool fromArchive = false;  // the folder is a URL: the file came through the web loader
    bool read = false;         // false: the file could not be opened or fetched; text is empty
    std::string text;
};

// Reads a packaged file: from a plain folder at once, or over frames through the web loader
// when the packaged files live inside an archive (their folder is a URL).
engine::Routine ReadPackagedText(std::string fileName, std::shared_ptr<PackagedText> out);

}  // namespace VQConfigsParser
