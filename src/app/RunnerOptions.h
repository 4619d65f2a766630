#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    bool development = false;  // a development build: the game's debug lines are logged
    bool assetBundles = false;  // the start-up loads the packaged asset bundle before the menu
    std::string server;        // one base address for the game's servers; "": the packaged ones
    bool help = false;
};

// Parses the arguments; on a bad argument returns nothing and sets `error`.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error);
std::string RunnerUsage();
