// navalbattle: runs the app from its packaged files, with the store in a data folder.
#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "app/AutoplayDriver.h"
#include "app/RunnerOptions.h"
#include "app/SceneOpener.h"
#include "platform/audio/AudioFileWriter.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audiodevice/AudioDevice.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/java/JavaVirtualMachine.h"
#include "platform/store/DataFolderLock.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/window/DeviceScreen.h"
#include "platform/window/Presenter.h"
#include "scenes/GameScenes.h"
#include "scenes/SceneCustomCode.h"
#include "sdk/ServerAddresses.h"

namespace {

// The run is heard through the sound device only when it has a window: a headless run stays
// silent (and, with nobody taking its sound, mixes none).
std::unique_ptr<engine::AudioDevice> OpenAudioDeviceIfWindowed(bool windowed) {
    if (!windowed) return nullptr;
    auto device = std::make_unique<engine::AudioDevice>();
    if (!device->ok()) return nullptr;  // it logged why; the run goes on silent
    return device;
}

// Exit statuses besides 0 and 2 (a bad option).
constexpr int kSettingsUnsaved = 3;  // changes to the settings could not be written by the end
constexpr int kDataFolderInUse = 4;  // another run holds the data folder

}  // namespace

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

    if (!CheckDataDir(*options, error)) {
        std::cerr << "navalbattle: " << error << "\n" << RunnerUsage();
        return 2;
    }
    // Taken before the engine opens the store, so that a second run changes nothing in the folder.
    std::optional<engine::DataFolderLock> folderLock;
    if (!options->dataDir.empty()) {
        folderLock.emplace(options->dataDir);
        if (folderLock->state() == engine::DataFolderLock::State::InUse) {
            std::cerr << fmt::format(
                "navalbattle: the data folder {} is in use by process {}; one run at a time "
                "can use it\n",
                options->dataDir, folderLock->Holder());
            return kDataFolderInUse;
        }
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
    else if (folderLock->state() == engine::DataFolderLock::State::Failed)
        engine::Debug::LogWarning(
            fmt::format("Settings: cannot lock the data folder ({}); another run could use it "
                        "at the same time",
                        folderLock->Problem()));

    auto& facts = engine::Application::Facts();
    if (options->screenWidth) engine::SetDeviceScreen(*options->screenWidth, *options->screenHeight);
    if (options->language) facts.systemLanguage = *engine::ParseSystemLanguage(*options->language);
    if (options->memoryMB) facts.systemMemoryMB = *options->memoryMB;
    facts.developmentBuild = options->development;
    if (!options->server.empty()) ServerAddresses::UseOneServer(options->server);

    // A window when a display is there: it sets the screen to its own size.
    const auto window = engine::Presenter::Open(WindowOptions(*options));
    // Sound plays aloud only where a window shows the game.
    const auto audioDevice = OpenAudioDeviceIfWindowed(static_cast<bool>(window));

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
    if (const std::size_t unsaved = engine::PlayerPrefs::Store().UnsavedChanges(); unsaved > 0) {
        engine::Debug::LogError(
            fmt::format("Settings: {} changes could not be written to the data folder {} and are lost",
                        unsaved, options->dataDir));
        return kSettingsUnsaved;
    }
    return 0;
}
