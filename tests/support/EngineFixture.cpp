/*
 * Sets up and tears down engine runs for tests and records their log. SetUp fills in only the
 * options, so a test can change them before StartEngine builds the run; TearDown ends whatever run
 * is left.
 */
#include "support/EngineFixture.h"

#include <chrono>
#include <thread>

#include "sdk/ServerAddresses.h"

namespace testing_support {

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
    // The old run has to be gone before its successor is built, since the assignment below would
    // otherwise construct the new engine first.
    StopEngine();
    engine = std::make_unique<engine::Engine>(options);
    // Tests never reach the packaged servers: a port where nothing listens refuses at once.
    ServerAddresses::UseOneServer(kNoServer);
    // Messages from the engine's own construction come before this and are not recorded.
    log = std::make_unique<LogCapture>();
}

void EngineTest::StopEngine() {
    // The log goes first so that it unsubscribes while the engine still exists.
    log.reset();
    engine.reset();
}

bool EngineTest::StepUntilAnswered(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        engine->StepFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

void EngineTest::TearDown() { StopEngine(); }

}  // namespace testing_support
