#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sdk/VQLogger.h"

namespace VQUtils {

// Creates and deletes text files for the SDK. Kept for the whole run (the first instance wins);
// its members are static.
class VQFiles : public engine::Component {
public:
    struct Statics {
        engine::Ref<VQFiles> Instance;
        VQLogger vqLogger = VQLogger::GetInstance("VQFiles: ");
    };
    static Statics& S();

    // Creates the folder when missing and writes the content (UTF-8, no byte-order mark) to
    // filePath + "/" + fileName, replacing an earlier file. A failure throws and logs nothing.
    static void Create(const std::string& filePath, const std::string& fileName,
                       const std::string& fileContent);
    // Deletes the file when there is one; otherwise only logs a warning.
    static void Delete(const std::string& path);

    void Awake() override;
};

}  // namespace VQUtils
