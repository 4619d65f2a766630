#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "sdk/VQBuildParams.h"
#include "sdk/VQBuildParamsInside.h"
#include "sdk/VQLogger.h"
#include "sdk/VQProjectInfo.h"

namespace VQConfigsParser {

// Reads "vq_builds.txt" and "vq_project.txt" once per run into the two holders. A broken file
// is logged and the app quits; when both files pass, `Init` is raised once.
class VQParseJsonConfig : public engine::Component {
public:
    struct Statics {
        engine::Ref<VQParseJsonConfig> instance;
        bool isInit = false;
        engine::Event<> Init;
        VQLogger vqLogger = VQLogger::GetInstance("VQConfigParser: ");
    };
    static Statics& S();

    static const std::vector<std::string> validValuesBuildType;
    static const std::vector<std::string> validValuesBannerMethod;
    static const std::vector<std::string> validValuesBannerPositionX;
    static const std::vector<std::string> validValuesBannerPositionY;
    static const std::vector<std::string> validValuesOrientation;

    static void isParseEnd(std::function<void()> callback);
    // Creates the reader's object "VQConfigsParser" when no reader has started yet.
    static void EnsureReader();
    static void EndInit();
    static std::optional<VQBuildParams> GetVQBuildParams();
    static std::optional<VQProjectInfo> GetVQProjectInfo();
    static bool IsValid(const std::string& element, const std::vector<std::string>& list);

    // Parse one file's text into its holder; false (after logging the error) when it fails.
    static bool ParseBuildParams(const std::string& text);
    static bool ParseProjectInfo(const std::string& text);

    void Start() override;

private:
    engine::Routine ReadFile(std::string fileName, bool (*parse)(const std::string&));
};

}  // namespace VQConfigsParser
