#pragma once
#include <string>
#include <vector>

#include "foundation/Localizator.h"
#include "platform/system/Application.h"
#include "sdk/VQBuildParamsInside.h"
#include "sdk/VQProjectInfoInside.h"
#include "support/EngineFixture.h"

namespace localizator_test {

// A run whose resources are tables written by the test, in a development build (log lines on).
class LocalizatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        options.assetsDir = assets.path().string();
        StartEngine();
        engine::Application::Facts().developmentBuild = true;
        UseLanguages({"EN", "RU"}, {"EN", "RU"}, engine::SystemLanguage::Russian);
    }

    // Build tokens, available tokens and the device language.
    static void UseLanguages(std::vector<std::string> build, std::vector<std::string> available,
                             engine::SystemLanguage device) {
        VQConfigsParser::VQBuildParamsInside::Get().language = std::move(build);
        VQConfigsParser::VQProjectInfoInside::Get().availableLanguages = std::move(available);
        engine::Application::Facts().systemLanguage = device;
    }

    void WriteTable(const std::string& name, const std::string& xml) const {
        assets.Write("Resources/" + name + ".xml", xml);
    }
    std::string TableFile(const std::string& name) const {
        return (assets.path() / "Resources" / (name + ".xml")).string();
    }

    // A table whose body declares English "en", Russian "ru" and German "de".
    static std::string Table(const std::string& lines) {
        return "<body><Languages><English tag=\"en\"/><Russian tag=\"ru\"/><German tag=\"de\"/></Languages>"
               "<Text>" + lines + "</Text></body>";
    }
    // A table without a Languages section, for the extra files.
    static std::string Lines(const std::string& lines) { return "<body><Text>" + lines + "</Text></body>"; }

    bool Logged(engine::LogType type, const std::string& prefix) const {
        for (const auto& line : log->lines())
            if (line.type == type && line.text.starts_with(prefix)) return true;
        return false;
    }

    testing_support::TempDir assets;
};

}  // namespace localizator_test
