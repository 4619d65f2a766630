#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "AppRun.h"
#include "platform/worlddraw/WorldLook.h"
#include "support/TempDir.h"

namespace {

using acceptance::AppResult;
using acceptance::RunApp;
using acceptance::RunAppInWindow;

// A screenshot the runner wrote, read back.
class Png {
public:
    explicit Png(const std::string& path) : surface_(IMG_Load(path.c_str())) {}
    ~Png() { SDL_FreeSurface(surface_); }
    bool ok() const { return surface_ && surface_->format->BytesPerPixel == 4; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // The pixel at (x, y) from the lower left, as red, green and blue bytes.
    std::array<Uint8, 3> At(int x, int y) const {
        Uint8 r, g, b, a;
        const auto* row =
            static_cast<const Uint8*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * 4), surface_->format, &r, &g, &b, &a);
        return {r, g, b};
    }
    // The share of the pixels in the rectangle that are not the sky behind the world and the UI.
    double ShareNotSky(int x0, int y0, int x1, int y1) const {
        const engine::Color sky = engine::WorldLook{}.sky;
        const int r = int(std::lround(sky.r * 255)), g = int(std::lround(sky.g * 255)),
                  b = int(std::lround(sky.b * 255));
        int other = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) {
                const auto p = At(x, y);
                other += std::abs(p[0] - r) + std::abs(p[1] - g) + std::abs(p[2] - b) > 15;
            }
        return all ? double(other) / all : 0;
    }
    // The share of the pixels in the rectangle that are dark (a text's letters on a light ground).
    double ShareDark(int x0, int y0, int x1, int y1) const {
        int dark = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) dark += At(x, y)[0] < 100;
        return all ? double(dark) / all : 0;
    }
    // The share of the pixels in the rectangle that differ from the other picture's.
    double ShareDiffering(const Png& other, int x0, int y0, int x1, int y1) const {
        int differing = 0, all = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x, ++all) differing += At(x, y) != other.At(x, y);
        return all ? double(differing) / all : 0;
    }

private:
    SDL_Surface* surface_;
};

class WindowRun : public ::testing::Test {
protected:
    AppResult Run(std::vector<std::string> args, const std::string& shot) {
        args.insert(args.end(), {"--data-dir", (dir.path() / shot).string(), "--screenshot", Shot(shot)});
        const AppResult result = RunAppInWindow(args);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("Window: screenshot of 1280x720 written to " + Shot(shot)),
                  std::string::npos)
            << result.output;
        return result;
    }
    std::string Shot(const std::string& name) const { return (dir.path() / (name + ".png")).string(); }
    testing_support::TempDir dir;
};

// Each screen is drawn into its screenshot at the window's size: the menu (its offer window up
// once the offers' input block has gone), the battle's controls on both sides of the sea, the
// result over the battle. Where each widget lies is the in-process tests' business (GameScreens).
TEST_F(WindowRun, TheMenuTheBattleAndItsResultAreDrawnInTheirScreenshots) {
    struct Case {
        std::string name;
        std::vector<std::string> args;
        bool seaShows;
    };
    const Case cases[] = {
        {"menu", {"--fast", "--seconds", "7"}, false},
        {"battle", {"--fast", "--scene", "Loca_1", "--seconds", "20"}, true},
        {"result", {"--fast", "--autoplay", "--battles", "1", "--ads", "none"}, true},
    };
    std::vector<std::unique_ptr<Png>> shots;
    for (const Case& c : cases) {
        Run(c.args, c.name);
        const Png& shot = *shots.emplace_back(std::make_unique<Png>(Shot(c.name)));
        ASSERT_TRUE(shot.ok()) << c.name;
        EXPECT_EQ(shot.width(), 1280);
        EXPECT_EQ(shot.height(), 720);
        EXPECT_GT(shot.ShareNotSky(0, 0, 1280, 720), 0.05) << c.name;
        if (c.seaShows) {
            EXPECT_LT(shot.ShareNotSky(0, 0, 1280, 720), 0.9) << c.name;
        }
    }
    // The wheel on the left, the sail on the right.
    EXPECT_GT(shots[1]->ShareNotSky(0, 0, 640, 720), 0.05);
    EXPECT_GT(shots[1]->ShareNotSky(640, 0, 1280, 720), 0.05);
    for (std::size_t i = 0; i < shots.size(); ++i)
        for (std::size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(shots[i]->ShareDiffering(*shots[j], 0, 0, 1280, 720), 0.05) << i << " " << j;
}

TEST_F(WindowRun, TheRussianMenuShowsOtherTextsThanTheEnglishOne) {
    // Seven seconds in, the offers' input block has gone and the starter pack's offer window
    // stands over the menu with its button's text in the device's language, dark on its light
    // window.
    Run({"--fast", "--seconds", "7"}, "english");
    Run({"--fast", "--seconds", "7", "--language", "Russian"}, "russian");
    const Png english(Shot("english")), russian(Shot("russian"));
    ASSERT_TRUE(english.ok() && russian.ok());
    EXPECT_GT(russian.ShareDark(380, 170, 900, 275), 0.02);
    EXPECT_GT(english.ShareDark(380, 170, 900, 275), 0.02);
    EXPECT_GT(russian.ShareDiffering(english, 380, 170, 900, 275), 0.05);
}

// The lines of a run's log, without those about the window and the sound device it opens.
// A refused connection's error names how long the attempt took, which is the machine's, not the game's.
std::string WithoutConnectTime(std::string line) {
    const auto after = line.find(" after ");
    const auto ms = after == std::string::npos ? std::string::npos : line.find(" ms", after);
    if (ms != std::string::npos) line.replace(after, ms - after, " after N");
    return line;
}

std::vector<std::string> GameLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(": Window: ") == std::string::npos && line.find(": Audio: ") == std::string::npos)
            lines.push_back(WithoutConnectTime(line));
    return lines;
}

TEST_F(WindowRun, TheWindowChangesNoResultOfASeededRun) {
    const std::vector<std::string> args{"--autoplay", "--battles", "1",        "--fast",     "--seed",
                                        "5",          "--screen",  "1280x720", "--data-dir", ""};
    // A sound device of SDL's own, so that no sound library talks to the log.
    const AppResult windowed = RunAppInWindow(args, "env SDL_AUDIODRIVER=dummy");
    const AppResult headless = RunApp(args);
    ASSERT_EQ(windowed.exitCode, 0);
    ASSERT_EQ(headless.exitCode, 0);
    EXPECT_NE(windowed.output.find("info: Window: 1280x720, OpenGL"), std::string::npos);
    EXPECT_NE(windowed.output.find("info: Audio: playing through the sound device (dummy"),
              std::string::npos);
    EXPECT_NE(headless.output.find("info: Window: none, the run is headless (--headless)"),
              std::string::npos);
    EXPECT_NE(headless.output.find("Autoplay: battle 1 "), std::string::npos);
    EXPECT_EQ(GameLines(windowed.output), GameLines(headless.output));
}

TEST_F(WindowRun, AScreenshotThatCannotBeWrittenIsABadOption) {
    for (const auto& args : {std::vector<std::string>{"--screenshot", "/no/such/folder/shot.png"},
                             std::vector<std::string>{"--screenshot", Shot("x"), "--headless"}}) {
        const AppResult result = RunAppInWindow(args);
        EXPECT_EQ(result.exitCode, 2) << result.output;
    }
}

TEST_F(WindowRun, WithoutAGlContextTheRunSaysWhyAndGoesOnHeadless) {
    struct Case {
        std::string prefix, why;
    };
    for (const Case& c :
         {Case{"env SDL_VIDEODRIVER=dummy", "not available in current SDL video driver (dummy)"},
          Case{"xvfb-run -a -s '-extension GLX -screen 0 1280x720x24'", "GLX is not supported"}}) {
        const AppResult result = RunAppInWindow(
            {"--fast", "--seconds", "2", "--data-dir", (dir.path() / "nogl").string()}, c.prefix);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        const auto line = result.output.find("info: Window: none, the run is headless (no window: ");
        ASSERT_NE(line, std::string::npos) << result.output;
        EXPECT_NE(result.output.substr(line, result.output.find('\n', line) - line).find(c.why),
                  std::string::npos)
            << result.output;
        EXPECT_NE(result.output.find("info: Scene loaded: menu (1)"), std::string::npos) << result.output;
    }
}

// A virtual display of the test's own, which goes away while the app runs in it.
TEST_F(WindowRun, ADisplayThatGoesAwayLeavesTheRunHeadless) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t server = ::fork();
    if (server == 0) {
        const std::string fd = std::to_string(fds[1]);
        ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char number[16] = {};
    ASSERT_GT(::read(fds[0], number, sizeof number - 1), 0);
    ::close(fds[0]);
    const std::string display(number, std::strcspn(number, "\n"));
    std::thread away([server] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        ::kill(server, SIGTERM);
        ::waitpid(server, nullptr, 0);
    });
    const AppResult result = RunAppInWindow({"--seconds", "4", "--data-dir", (dir.path() / "away").string()},
                                            "env DISPLAY=:" + display);
    away.join();
    EXPECT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("info: Window: 1280x720, OpenGL"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("warning: Window: the display went away, the run goes on headless"),
              std::string::npos)
        << result.output;
}

}  // namespace
