// navalbattle: runs the app from its packaged files, with the store in a data folder.
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <limits>
#include <optional>

#include "app/AutoplayDriver.h"
#include "app/RunnerOptions.h"
#include "app/SceneOpener.h"
#include "platform/audio/AudioFileWriter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/java/JavaVirtualMachine.h"
#include "platform/system/Application.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/Presenter.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneCustomCode.h"
#include "sdk/ServerAddresses.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = ParseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "navalbattle: " << error << "\n" << RunnerUsage();
        return 2;
    }
    if (options->help) {
        std::cout << RunnerUsage();
        return 0;
    }
    if (!CheckScene(*options, scenes::OpenableScenes(), error)) {
        std::cerr << "navalbattle: " << error << "\n" << RunnerUsage();
        return 2;
    }

    engine::EngineOptions engineOptions;
    engineOptions.assetsDir = options->assetsDir;
    engineOptions.dataDir = options->dataDir;
    engineOptions.clock = options->fast ? engine::ClockKind::Fast : engine::ClockKind::Real;
    engineOptions.seed = options->seed;
    engine::Engine app(engineOptions);
    if (!engine::Debug::SetLogFile(options->logFile)) {
        std::cerr << "navalbattle: cannot open the log file " << options->logFile << " for writing\n";
        return 2;
    }
    if (!options->nativeJournal.empty() && !std::ofstream(options->nativeJournal, std::ios::app)) {
        std::cerr << "navalbattle: cannot open the native journal " << options->nativeJournal
                  << " for writing\n";
        return 2;
    }
    // The VM boots on its own thread while the start-up scene runs; the first Java call waits for it.
    engine::JavaVirtualMachine::StartInBackground(StandInVmOptions(*options));
    // Made before the first frame, so the file covers the whole run.
    std::optional<engine::AudioFileWriter> audioOut;
    if (!options->audioOut.empty() && !audioOut.emplace(options->audioOut).ok()) {
        std::cerr << "navalbattle: cannot open the audio file " << options->audioOut << " for writing\n";
        return 2;
    }
    if (!options->screenshot.empty() && !CanCreateFile(options->screenshot)) {
        std::cerr << "navalbattle: cannot create the screenshot " << options->screenshot << "\n";
        return 2;
    }
    if (options->dataDir.empty())
        engine::Debug::LogWarning(
            "Settings: no data folder (--data-dir is empty); settings stay in memory and are lost at exit");

    auto& facts = engine::Application::Facts();
    if (options->screenWidth) engine::SetDeviceScreen(*options->screenWidth, *options->screenHeight);
    if (options->language) facts.systemLanguage = *engine::ParseSystemLanguage(*options->language);
    if (options->memoryMB) facts.systemMemoryMB = *options->memoryMB;
    facts.developmentBuild = options->development;
    if (!options->server.empty()) ServerAddresses::UseOneServer(options->server);

    // A window when a display is there: it sets the screen to its own size.
    const auto window = engine::Presenter::Open(WindowOptions(*options));

    scenes::InstallGame();
    scenes::StartUp().enableAssetBundles = options->assetBundles;
    app.Boot(0);
    SceneOpener opener(options->scene);
    std::optional<AutoplayDriver> autoplay;
    if (options->autoplay)
        autoplay.emplace(options->battles.value_or(std::numeric_limits<int>::max()), options->autoplayShop,
                         options->scene);
    while (!app.QuitRequested()) {
        if (options->seconds && engine::Time::unscaledTime() >= *options->seconds) break;
        if (window) window->PumpEvents();
        app.Frame();
        if (window) window->Draw();
        opener.AfterFrame();
        if (!autoplay) continue;
        autoplay->AfterFrame();
        if (autoplay->Done()) {
            engine::Debug::Log(fmt::format("Autoplay: done after {} results", autoplay->results()));
            break;
        }
    }
    if (window) window->Finish();
    app.Shutdown();
    if (audioOut)
        engine::Debug::Log(
            fmt::format("Audio: {:.3f} s written to {}; the run lasted {:.3f} s",
                        static_cast<double>(audioOut->framesWritten()) / engine::AudioMixer::kSampleRate,
                        options->audioOut, engine::Time::realtimeSinceStartup()));
    return 0;
}
