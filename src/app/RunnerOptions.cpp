#include "app/RunnerOptions.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/system/SystemLanguage.h"

namespace {

std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/navalbattle";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/navalbattle";
    return "navalbattle-data";
}

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    try {
        std::size_t used = 0;
        if constexpr (std::is_floating_point_v<T>)
            out = static_cast<T>(std::stod(text, &used));
        else
            out = static_cast<T>(std::stoll(text, &used));
        return used == text.size();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

std::string RunnerUsage() {
    return "usage: navalbattle [options]\n"
           "  --assets DIR       the app's packaged files (default: the source tree's assets/)\n"
           "  --data-dir DIR     where the saved store prefs.db lives (default: ~/.local/share/navalbattle)\n"
           "  --fast             fast clock: 60 frames a simulated second, no waiting\n"
           "  --seconds S        stop after S seconds of run time\n"
           "  --seed N           seed of the random source (default 1)\n"
           "  --screen WxH       screen size in pixels (default 1920x1080, landscape)\n"
           "  --language NAME    the device language (default English)\n"
           "  --memory MB        the device memory (default 4096)\n"
           "  --log FILE         also write the log to FILE\n"
           "  --autoplay         a driver plays through real input: Play, sails, wheel, fire, result\n"
           "  --battles N        with --autoplay: stop after N battle results\n"
           "  --development      run as a development build (the game's debug lines are logged)\n"
           "  --help             this text\n";
}

std::optional<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args, std::string& error) {
    RunnerOptions o;
    o.assetsDir = NB_DEFAULT_ASSETS_DIR;
    o.dataDir = DefaultDataDir();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        auto bad = [&](const std::string& v) {
            error = "bad value for " + a + ": " + v;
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
            int n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n) || n <= 0) return bad(*v);
            o.battles = n;
        } else if (a == "--development") {
            o.development = true;
        } else if (a == "--assets" || a == "--data-dir" || a == "--language" || a == "--log") {
            auto v = value();
            if (!v) return std::nullopt;
            if (a == "--assets") o.assetsDir = *v;
            if (a == "--data-dir") o.dataDir = *v;
            if (a == "--language") {
                if (!engine::ParseSystemLanguage(*v)) return bad(*v);
                o.language = *v;
            }
            if (a == "--log") o.logFile = *v;
        } else if (a == "--seconds") {
            auto v = value();
            double s = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, s) || s < 0) return bad(*v);
            o.seconds = s;
        } else if (a == "--seed") {
            auto v = value();
            long long n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n) || n < 0 || n > UINT32_MAX) return bad(*v);
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--memory") {
            auto v = value();
            int n = 0;
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, n) || n <= 0) return bad(*v);
            o.memoryMB = n;
        } else if (a == "--screen") {
            auto v = value();
            if (!v) return std::nullopt;
            const auto x = v->find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), w) || !ParseNumber(v->substr(x + 1), h) ||
                w <= 0 || h <= 0)
                return bad(*v);
            o.screenWidth = w;
            o.screenHeight = h;
        } else {
            error = "unknown option: " + a;
            return std::nullopt;
        }
    }
    if (o.battles && !o.autoplay) {
        error = "--battles goes with --autoplay";
        return std::nullopt;
    }
    return o;
}
