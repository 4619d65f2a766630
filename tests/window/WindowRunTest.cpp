#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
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

// Each screen's widgets at their rectangles on a 1280x720 screen (pixels from the lower left),
// as the scenes lay them out: the menu's under its UI root, the battle's in screen pixels.
TEST_F(WindowRun, TheMenuTheBattleAndItsResultAreDrawnInTheirScreenshots) {
    struct Rect {
        const char* what;
        int x0, y0, x1, y1;
    };
    struct Case {
        std::string name;
        std::vector<std::string> args;
        std::vector<Rect> widgets;
    };
    const Case cases[] = {
        {"menu",
         {"--fast", "--seconds", "0.5"},
         {{"Play", 528, 366, 752, 422}, {"wallet", 978, 599, 1158, 650}}},
        {"battle",
         {"--fast", "--scene", "Loca_1", "--seconds", "20"},
         {{"wheel", 80, 80, 440, 440}, {"sail", 950, 90, 1170, 310}}},
        {"result",
         {"--fast", "--autoplay", "--battles", "1", "--ads", "none"},
         {{"Next", 690, 10, 1090, 110}, {"DoubleGold", 440, 130, 840, 230}}},
    };
    for (const Case& c : cases) {
        Run(c.args, c.name);
        const Png shot(Shot(c.name));
        ASSERT_TRUE(shot.ok()) << c.name;
        EXPECT_EQ(shot.width(), 1280);
        EXPECT_EQ(shot.height(), 720);
        for (const Rect& r : c.widgets)
            EXPECT_GT(shot.ShareNotSky(r.x0 + 4, r.y0 + 4, r.x1 - 4, r.y1 - 4), 0.9)
                << c.name << ": " << r.what;
        EXPECT_GT(shot.ShareNotSky(0, 0, 1280, 720), 0.05) << c.name;
        EXPECT_LT(shot.ShareNotSky(0, 0, 1280, 720), 1.0) << c.name;  // the sky shows somewhere
    }
}

TEST_F(WindowRun, TheRussianMenuShowsOtherTextsThanTheEnglishOne) {
    // Three seconds in, the starter pack's offer window stands over the menu with its button's
    // text in the device's language, dark on its light window.
    Run({"--fast", "--seconds", "3"}, "english");
    Run({"--fast", "--seconds", "3", "--language", "Russian"}, "russian");
    const Png english(Shot("english")), russian(Shot("russian"));
    ASSERT_TRUE(english.ok() && russian.ok());
    EXPECT_GT(russian.ShareDark(380, 170, 900, 275), 0.02);
    EXPECT_GT(english.ShareDark(380, 170, 900, 275), 0.02);
    EXPECT_GT(russian.ShareDiffering(english, 380, 170, 900, 275), 0.05);
}

// The lines of a run's log, without those about the window.
std::vector<std::string> GameLines(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        if (line.find(": Window: ") == std::string::npos) lines.push_back(line);
    return lines;
}

TEST_F(WindowRun, TheWindowChangesNoResultOfASeededRun) {
    const std::vector<std::string> args{"--autoplay", "--battles", "1",        "--fast",     "--seed",
                                        "5",          "--screen",  "1280x720", "--data-dir", ""};
    const AppResult windowed = RunAppInWindow(args);
    const AppResult headless = RunApp(args);
    ASSERT_EQ(windowed.exitCode, 0);
    ASSERT_EQ(headless.exitCode, 0);
    EXPECT_NE(windowed.output.find("info: Window: 1280x720, OpenGL"), std::string::npos);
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
