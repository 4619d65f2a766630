/*
 * Turns the command line into a RunnerOptions and hands its parts on to the rest of the run.
 * ParseRunnerOptions judges each argument by its text, except --assets, whose folder it looks at
 * on disk; the small parsers above it return nothing or false on bad text, and it words the
 * message. CheckScene, CheckDataDir and CanCreateFile are separate calls since they need the scene
 * list or touch the disk, and main runs them after parsing. StandInVmOptions and WindowOptions
 * then copy fields across and lean on what the parser has already refused.
 */
#include "app/RunnerOptions.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/system/SystemLanguage.h"

namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset, so the result never starts at the root by
// accident. XDG_DATA_HOME=/x gives /x/navalbattle; with neither variable the folder is relative to
// the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/navalbattle";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/navalbattle";
    return "navalbattle-data";
}

// The whole text as one number of type T: no blanks, "+" or trailing junk, and a value beyond the
// type's range is refused, never wrapped (std::from_chars reports it).
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it can't use, so "12x" yields 12 with `stop` at the
    // x, and only the comparison with `end` refuses it. Empty text fails with an error code.
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    if (failure != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> ParsePositive(std::string_view text) {
    const auto n = ParseNumber<int>(text);
    // The value is read only when there is one; "0" and "-5" parse as numbers and are turned into
    // nothing here.
    return n && *n > 0 ? n : std::nullopt;
}

bool IsAdDevice(std::string_view text) {
    return text == "ready" || text == "none" || text == "fail" || text == "disabled";
}

// http:// or https:// followed by a host and an optional port from 1 to 65535, and no more than a
// trailing "/" after them; no user information.
bool IsBaseAddress(std::string_view text) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (!text.starts_with(scheme)) continue;
        std::string_view authority = text.substr(scheme.size());
        if (authority.ends_with('/')) authority.remove_suffix(1);
        if (authority.empty() || authority.find_first_of("/?# @") != std::string_view::npos) return false;
        // An IPv6 literal stands in brackets; a port, when there is one, follows the host after a ':'.
        std::string_view port;
        if (authority.starts_with('[')) {
            // For "[::1]:8080" `close` is 4 and `rest` is ":8080". A `close` of 1 means "[]", a
            // host without a name.
            const auto close = authority.find(']');
            if (close == std::string_view::npos || close == 1) return false;
            const std::string_view rest = authority.substr(close + 1);
            if (rest.empty()) return true;
            if (!rest.starts_with(':')) return false;
            port = rest.substr(1);
        } else {
            if (authority.find_first_of("[]") != std::string_view::npos) return false;
            // The first colon ends the host, so an IPv6 literal without brackets fails: "::1" has
            // its colon at 0, and "fe80::1" leaves ":1" as the port, which is no number.
            const auto colon = authority.find(':');
            if (colon == std::string_view::npos) return true;
            if (colon == 0) return false;
            port = authority.substr(colon + 1);
        }
        // A colon with nothing after it ("host:") is refused too, because ParseNumber needs at
        // least one digit.
        const auto number = ParseNumber<int>(port);
        return number && *number >= 1 && *number <= 65535;
    }
    return false;
}

// Why DIR cannot hold the app's packaged files, or "" when it can.
std::string AssetsFolderProblem(const std::string& dir) {
    // With an error code passed, these calls report failure instead of throwing. A folder that
    // can't be listed makes is_empty return false and set `error`, so the last line gives the
    // system's reason.
    std::error_code error;
    if (dir.empty()) return "the name is empty";
    if (!fs::exists(dir, error)) return "no such folder";
    if (!fs::is_directory(dir, error)) return "not a folder";
    if (fs::is_empty(dir, error)) return "the folder is empty";
    return error ? error.message() : "";
}

}  // namespace

// The defaults named here are plain text: the seed 1 and the ad device "ready", for instance, are
// set in RunnerOptions, so a change there needs one here as well.
std::string RunnerUsage() {
    return "usage: navalbattle [options]\n"
           "  --assets DIR       the app's packaged files (default: the source tree's assets/)\n"
           "  --data-dir DIR     where the saved store prefs.db lives (default: ~/.local/share/navalbattle;\n"
           "                     empty: the store stays in memory)\n"
           "  --fast             fast clock: 60 frames a simulated second, no waiting\n"
           "  --seconds S        stop after S seconds of run time\n"
           "  --seed N           seed of the random source (default 1)\n"
           "  --screen WxH       screen size in pixels (default 1280x720 in a window, 1920x1080 headless)\n"
           "  --language NAME    the device language (default English)\n"
           "  --memory MB        the device memory (default 4096)\n"
           "  --log FILE         also write the log to FILE\n"
           "  --audio-out FILE   write what the run played to FILE, a WAV file (nothing plays aloud)\n"
           "  --autoplay         a driver plays through real input: Play, sails, wheel, fire, result (in\n"
           "                     Loca_2 also the side to fire and boarding)\n"
           "  --battles N        with --autoplay: stop after N battle results\n"
           "  --autoplay-shop on|off\n"
           "                     with --autoplay: in the menu collect the bonuses and spend coins on ships\n"
           "                     and upgrades (default on)\n"
           "  --development      run as a development build (the game's debug lines are logged)\n"
           "  --ads DEVICE       the advertising stand-in: ready (default), none, fail or disabled\n"
           "  --native-journal FILE\n"
           "                     append every call into the Java stand-ins to FILE, one JSON object a line\n"
           "  --asset-bundles    load the packaged asset bundle before the menu\n"
           "  --server URL       one base address (http://HOST[:PORT]) for the configuration server and\n"
           "                     the world clock (default: the packaged addresses)\n"
           "  --scene NAME       once the menu is up, open the scene NAME through the loading scene (with\n"
           "                     --autoplay: return to it after each result)\n"
           "  --headless         no window, even where a display is there\n"
           "  --screenshot FILE  when the run ends, write the window's last frame to FILE, a PNG\n"
           "  --help             this text\n";
}

// Starts from the defaults and walks the arguments once from left to right: a repeated option
// keeps its last value, and the first bad argument ends the parse. --help only sets a flag, so a
// bad argument after it still fails. `error` is written only on failure.
std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
    static const std::string kPositive = "a whole number from 1 to " + std::to_string(INT_MAX);
    RunnerOptions o;
    o.assetsDir = NB_DEFAULT_ASSETS_DIR;
    o.dataDir = DefaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves `i` onto the value, so the loop goes on behind it; call it once per option. It
        // takes the next argument whatever it looks like: "--log --fast" names a log file
        // "--fast". `a` still refers to the option, which the messages rely on.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        // Returns std::nullopt so that a caller can set the message and leave the parser in one
        // statement. An empty value is shown as "" to keep it visible.
        auto bad = [&](const std::string& v, const std::string& expected) {
            error = "bad value for " + a + ": " + (v.empty() ? "\"\"" : v) + " (expected " + expected + ")";
            return std::nullopt;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--fast") {
            o.fast = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--battles") {
            auto v = value();
            if (!v) return std::nullopt;
            o.battles = ParsePositive(*v);
            if (!o.battles) return bad(*v, kPositive);
        } else if (a == "--autoplay-shop") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "on" && *v != "off") return bad(*v, "on or off");
            o.autoplayShop = *v == "on";
        } else if (a == "--development") {
            o.development = true;
        } else if (a == "--ads") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!IsAdDevice(*v)) return bad(*v, "ready, none, fail or disabled");
            o.ads = *v;
        } else if (a == "--native-journal") {
            auto v = value();
            if (!v) return std::nullopt;
            // An empty nativeJournal means that no journal was asked for, so an empty name would
            // silently drop the option.
            if (v->empty()) return bad(*v, "a file name");
            o.nativeJournal = *v;
        } else if (a == "--asset-bundles") {
            o.assetBundles = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--assets" || a == "--data-dir" || a == "--language" || a == "--log" ||
                   a == "--audio-out" || a == "--screenshot") {
            auto v = value();
            if (!v) return std::nullopt;
            if (a == "--assets") {
                if (const std::string problem = AssetsFolderProblem(*v); !problem.empty())
                    return bad(*v, "a folder of the app's packaged files: " + problem);
                // Absolute, so that the streaming files' path reads as a local file wherever it goes.
                o.assetsDir = fs::absolute(*v).string();
            }
            // Taken unchecked: empty is a valid choice (the store in memory), and CheckDataDir
            // makes a missing folder later.
            if (a == "--data-dir") o.dataDir = *v;
            if (a == "--language") {
                // main parses the kept name again and dereferences the result without a test,
                // which holds only because unknown names stop here.
                if (!engine::ParseSystemLanguage(*v))
                    return bad(*v, "a language name such as English or Russian");
                o.language = *v;
            }
            if (a == "--log" || a == "--audio-out" || a == "--screenshot") {
                if (v->empty()) return bad(*v, "a file name");
                (a == "--log" ? o.logFile : a == "--audio-out" ? o.audioOut : o.screenshot) = *v;
            }
        } else if (a == "--server") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!IsBaseAddress(*v)) return bad(*v, "a base address such as http://127.0.0.1:8080");
            o.server = *v;
        } else if (a == "--scene") {
            auto v = value();
            if (!v) return std::nullopt;
            if (v->empty()) return bad(*v, "a scene name");
            o.scene = *v;
        } else if (a == "--seconds") {
            auto v = value();
            if (!v) return std::nullopt;
            const auto s = ParseNumber<double>(*v);
            // from_chars also reads "inf" and "nan" as doubles. A NaN would pass the `< 0` test,
            // so isfinite has to refuse it.
            if (!s || !std::isfinite(*s) || *s < 0) return bad(*v, "a finite number of seconds, 0 or more");
            o.seconds = s;
        } else if (a == "--seed") {
            auto v = value();
            if (!v) return std::nullopt;
            // Parsed as unsigned, so "-1" is refused rather than wrapped, as is 4294967296; 0 is a
            // valid seed.
            const auto n = ParseNumber<std::uint32_t>(*v);
            if (!n) return bad(*v, "a whole number from 0 to " + std::to_string(UINT32_MAX));
            o.seed = *n;
        } else if (a == "--memory") {
            auto v = value();
            if (!v) return std::nullopt;
            o.memoryMB = ParsePositive(*v);
            if (!o.memoryMB) return bad(*v, "megabytes, " + kPositive);
        } else if (a == "--screen") {
            auto v = value();
            if (!v) return std::nullopt;
            // "1280x720" has its x at 4, giving "1280" and "720". Without an x the height stays
            // empty and the value is refused; "1280x720x2" fails because "720x2" is no number.
            // Past this branch width and height are therefore both set or both empty.
            const auto x = v->find('x');
            const std::string_view text(*v);
            o.screenWidth = ParsePositive(text.substr(0, x));
            o.screenHeight = x == std::string::npos ? std::nullopt : ParsePositive(text.substr(x + 1));
            if (!o.screenWidth || !o.screenHeight)
                return bad(*v, "WIDTHxHEIGHT in pixels, each " + kPositive);
        } else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    // Pairs of options are checked after the loop, so that --battles may stand before --autoplay.
    if (o.battles && !o.autoplay) {
        error = "--battles goes with --autoplay";
        return std::nullopt;
    }
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot needs the window: it does not go with --headless";
        return std::nullopt;
    }
    return o;
}

// No scene asked for passes. Otherwise the name must equal an entry exactly, case included, and
// the message lists the entries joined by commas.
bool CheckScene(const RunnerOptions& options, const std::vector<std::string>& openable, std::string& error) {
    if (options.scene.empty() || std::find(openable.begin(), openable.end(), options.scene) != openable.end())
        return true;
    std::string names;
    for (const std::string& name : openable) names += (names.empty() ? "" : ", ") + name;
    error = "bad value for --scene: " + options.scene + " (expected one of " + names + ")";
    return false;
}

bool CheckDataDir(const RunnerOptions& options, std::string& error) {
    if (options.dataDir.empty()) return true;
    std::error_code failure;
    std::filesystem::create_directories(options.dataDir, failure);
    // The folder itself is asked, not the result of create_directories, which is false also when
    // the folder was already there. `failure` serves only to word the message.
    if (std::filesystem::is_directory(options.dataDir)) return true;
    error = "bad value for --data-dir: " + options.dataDir +
            (std::filesystem::exists(options.dataDir)
                 ? " (expected a folder, not a file)"
                 : " (expected a folder that can be created: " + failure.message() + ")");
    return false;
}

engine::JavaVmOptions StandInVmOptions(const RunnerOptions& options) {
    engine::JavaVmOptions vm;
    vm.systemProperties["navalbattle.ads"] = options.ads;
    // The property is left out altogether when no journal is wanted, while the ad device is always
    // passed.
    if (!options.nativeJournal.empty()) vm.systemProperties["navalbattle.journal"] = options.nativeJournal;
    return vm;
}

engine::PresenterOptions WindowOptions(const RunnerOptions& options) {
    engine::PresenterOptions window;
    window.headless = options.headless;
    // Testing the width is enough, since the parser sets both sizes or fails. Without --screen the
    // PresenterOptions keep their own size.
    if (options.screenWidth) {
        window.width = *options.screenWidth;
        window.height = *options.screenHeight;
    }
    window.fast = options.fast;
    window.assetsDir = options.assetsDir;
    window.screenshot = options.screenshot;
    return window;
}

bool CanCreateFile(const std::string& path) {
    std::error_code error;
    // Must be looked up before the stream opens, as opening creates a missing file. Append mode
    // leaves an existing file's contents alone, and the temporary stream is closed again before
    // the remove below.
    const bool existed = std::filesystem::exists(path, error);
    const bool writable = std::ofstream(path, std::ios::app).is_open();
    if (writable && !existed) std::filesystem::remove(path, error);
    return writable;
}
