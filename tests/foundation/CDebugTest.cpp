/*
 * Calls the logging and drawing wrappers once as a development build and once as a release build,
 * and checks that only the first leaves lines in the engine's log.
 */
#include <gtest/gtest.h>

#include "foundation/CDebug.h"
#include "platform/system/Application.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogType;

class CDebugTest : public testing_support::EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
};

TEST_P(CDebugTest, WritesAtEachLevelOnlyInADevelopmentBuild) {
    const bool development = GetParam();
    // Set before the first call, so that all five calls see the same kind of build.
    engine::Application::Facts().developmentBuild = development;
    CDebug::Log("info line");
    CDebug::LogWarning("warning line");
    CDebug::LogError("error line");
    CDebug::DrawLine({0, 0, 0}, {1, 1, 1});
    CDebug::DrawRay({0, 0, 0}, {0, 1, 0}, engine::Color::Red(), 2, false);

    // Three lines from five calls: the two draw calls add nothing to the log.
    EXPECT_EQ(log->lines().size(), development ? 3u : 0u);
    EXPECT_EQ(log->Contains(LogType::Log, "info line"), development);
    EXPECT_EQ(log->Contains(LogType::Warning, "warning line"), development);
    EXPECT_EQ(log->Contains(LogType::Error, "error line"), development);
}

INSTANTIATE_TEST_SUITE_P(Builds, CDebugTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Development" : "Release"; });

}  // namespace
