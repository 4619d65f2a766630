#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "support/TempDir.h"

namespace testing_support {

// Records every engine log line of a run.
class LogCapture {
public:
    struct Line {
        engine::LogType type;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    bool Contains(engine::LogType type, const std::string& text) const;
    int Count(const std::string& text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    engine::Connection connection_;
};

// A base address where no server listens.
inline constexpr const char* kNoServer = "http://127.0.0.1:1";

// A fresh engine run with the manual clock, a temporary data folder and the real assets. The
// SDK's servers are at kNoServer until a test points them elsewhere.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts the run; call again (after changing options) for a new run on the same data folder.
    virtual void StartEngine();
    void StopEngine();
    // Steps frames until `done` holds, letting real time pass between them for answers that come
    // over the wire; false when it does not hold within 10 seconds of real time.
    bool StepUntilAnswered(const std::function<bool()>& done);

    engine::EngineOptions options;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<LogCapture> log;
    TempDir data;
};

}  // namespace testing_support
