#include "support/EngineFixture.h"

#include <atomic>
#include <fstream>
#include <random>

#include <unistd.h>

namespace testing_support {

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    std::random_device rd;
    path_ = fs::temp_directory_path() /
            ("nb-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" + std::to_string(rd()));
    fs::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path TempDir::Write(const std::string& relative, const std::string& content) const {
    const fs::path file = path_ / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

LogCapture::LogCapture() {
    connection_ = engine::Debug::MessageReceived().Subscribe(
        [this](const std::string& text, const std::string&, engine::LogType type) { lines_.push_back({type, text}); });
}

LogCapture::~LogCapture() { engine::Debug::MessageReceived().Unsubscribe(connection_); }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

bool LogCapture::Contains(engine::LogType type, const std::string& text) const {
    for (const auto& l : lines_)
        if (l.type == type && l.text == text) return true;
    return false;
}

int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.text == text) ++n;
    return n;
}

void EngineTest::SetUp() {
    options.assetsDir = NB_ASSETS_DIR;
    options.dataDir = data.path().string();
    options.clock = engine::ClockKind::Manual;
    options.echoLog = false;
}

void EngineTest::StartEngine() {
    StopEngine();
    engine = std::make_unique<engine::Engine>(options);
    log = std::make_unique<LogCapture>();
}

void EngineTest::StopEngine() {
    log.reset();
    engine.reset();
}

void EngineTest::TearDown() { StopEngine(); }

}  // namespace testing_support
