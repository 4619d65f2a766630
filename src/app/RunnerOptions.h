#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/JavaVmOptions.h"
#include "platform/window/PresenterOptions.h"

// The runner's command line.
struct RunnerOptions {
    std::string assetsDir;
    std::string dataDir;
    bool fast = false;
    std::optional<double> seconds;  // stop after this much run time
    std::uint32_t seed = 1;
    std::optional<int> screenWidth, screenHeight;
    std::optional<std::string> language;
    std::optional<int> memoryMB;
    std::string logFile;
    std::string audioOut;  // a WAV file of everything the run played
    bool autoplay = false;
    std::optional<int> battles;  // with autoplay: stop after this many results
    bool autoplayShop = true;    // with autoplay: collect the bonuses and spend coins in the menu
    bool development = false;    // a development build: the game's debug lines are logged
    std::string ads = "ready";   // the advertising stand-in's device: ready, none, fail or disabled
    std::string nativeJournal;   // where the Java stand-ins journal every call; empty: no journal
    bool assetBundles = false;   // the start-up loads the packaged asset bundle before the menu
    std::string server;          // one base address for the game's servers; "": the packaged ones
    std::string scene;           // the scene opened once the menu is up; "": the menu stays
    bool headless = false;       // no window, even with a display
    std::string screenshot;      // a PNG of the window's last frame, written when the run ends
    bool help = false;
};

// Parses the arguments; on a bad argument returns nothing and sets `error`.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);
std::string RunnerUsage();
// Whether the --scene of `options` (if any) is one of `openable`, the scenes the game can open;
// otherwise sets `error`.
bool CheckScene(const RunnerOptions& options, const std::vector<std::string>& openable, std::string& error);
// Whether the --data-dir of `options` (if any) is a folder, making it when missing; otherwise sets
// `error`. A folder that exists but cannot be written is one: the run reads it and plays on.
bool CheckDataDir(const RunnerOptions& options, std::string& error);
// How the Java VM of the stand-ins is started for these options: the built jar, the ad device and
// the journal as system properties.
engine::JavaVmOptions StandInVmOptions(const RunnerOptions& options);
// How the window is opened for these options: its size (--screen, else 1280x720), the clock, the
// sprites' folder and the screenshot.
engine::PresenterOptions WindowOptions(const RunnerOptions& options);
// Whether the file can be created (or written) at `path`; leaves no file that was not there.
bool CanCreateFile(const std::string& path);
