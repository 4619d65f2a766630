#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace VQConfigsParser {

// The older reader of "vq_builds.txt" and "vq_project.txt" into MBuildParams and MProjectInfo.
// It reports every problem of a file (not just the first) and quits the app when there is one.
class MParseJsonConfig : public engine::Component {
public:
    enum class TypeJson { ProjectInfo = 0, BuildParams = 1 };
    // Takes the error flag.
    using ParserDelegate = std::function<void(bool)>;

    struct Statics {
        engine::Ref<MParseJsonConfig> instance;
        engine::Event<bool> onProjectInfoParsed;
        engine::Event<bool> onBuildParamsParsed;
    };
    static Statics& S();

    // Calls back at once when the holder is loaded; otherwise waits for it and starts a reader.
    static void ParseConfigFile(TypeJson type, ParserDelegate callBack);

    engine::Event<bool> BuildParamsParsed;
    engine::Event<bool> ProjectInfoParsed;

    void Start() override;

private:
    engine::Routine ReadFile(std::string fileName, void (MParseJsonConfig::*parse)(const std::string&));
    void ParseBuildParams(const std::string& text);
    void ParseProjectInfo(const std::string& text);
};

}  // namespace VQConfigsParser
