#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <memory>

#include "AllocationCount.h"
#include "BakedFrame.h"
#include "EngagedBattle.h"
#include "platform/system/Application.h"
#include "platform/worlddraw/WorldRenderer.h"
#include "scenes/Models.h"
#include "worlddraw/OffscreenGl.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280, kHeight = 720;
// 12 s of battle: by then the gulls have all come (one every second at most) and every mesh and
// image of the fight has been drawn once.
constexpr int kWarmUpFrames = 600;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// The drawing is timed to the GPU's end of it (glFinish): the software renderer draws when the
// frame is flushed, not when the calls are made.
double TimedDraw(auto&& draw) {
    const Clock::time_point start = Clock::now();
    draw();
    glFinish();
    return Since(start);
}

// Frames of a battle in which `engaged` enemies fight the player's ship, drawn at 1280 x 720 into
// a window's offscreen framebuffer: the engine's frame, the world renderer's drawing and the
// presenting (the copy to the window and its swap), each timed. After every
// frame the same view is baked into one mesh per image and drawn again as the bare frame (the
// baking and a first draw of what was baked are not timed). The iteration's time is the world renderer's
// drawing.
void BM_WorldDrawBattleFrame(benchmark::State& state) {
    const int engaged = static_cast<int>(state.range(0));
    engine::Application::Facts().screenWidth = kWidth;
    engine::Application::Facts().screenHeight = kHeight;
    worlddraw_tests::OffscreenGl window(kWidth, kHeight, worlddraw_tests::OffscreenGl::Window::Shown);
    if (!window.error().empty()) {
        state.SkipWithError(window.error().c_str());
        return;
    }
    EngagedBattle battle(engaged, NB_BENCH_ASSETS_DIR);  // the sea's image, the sprites
    if (!battle.error().empty()) {
        state.SkipWithError(battle.error().c_str());
        return;
    }
    engine::Application::Facts().screenWidth = kWidth;
    engine::Application::Facts().screenHeight = kHeight;
    scenes::InstallModels();  // as the app's start does
    auto renderer = std::make_unique<engine::WorldRenderer>();
    BakedFrame bare;
    if (!renderer->error().empty()) {
        state.SkipWithError(renderer->error().c_str());
        return;
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) {
        battle.Frame();
        renderer->Draw(kWidth, kHeight);
        window.Present();
    }
    const engine::WorldDrawStats warm = renderer->stats();
    AllocationCount::Watch();
    double simulation = 0, drawing = 0, presenting = 0, bareDrawing = 0, calls = 0, triangles = 0,
           bareCalls = 0, bareTriangles = 0, allocations = 0, driverAllocations = 0;
    for (auto _ : state) {
        const double step = battle.Frame().frame;
        const std::uint64_t ownBefore = AllocationCount::own(), driverBefore = AllocationCount::driver();
        const double draw = TimedDraw([&] { renderer->Draw(kWidth, kHeight); });
        allocations += static_cast<double>(AllocationCount::own() - ownBefore);
        driverAllocations += static_cast<double>(AllocationCount::driver() - driverBefore);
        const Clock::time_point swap = Clock::now();
        window.Present();
        presenting += Since(swap);
        bare.Bake();
        bare.Draw(kWidth, kHeight);  // the driver finishes taking the baked buffers in on their first use
        glFinish();
        bareDrawing += TimedDraw([&] { bare.Draw(kWidth, kHeight); });
        state.SetIterationTime(draw);
        simulation += step;
        drawing += draw;
        calls += renderer->stats().drawCalls;
        triangles += static_cast<double>(renderer->stats().triangles);
        bareCalls += bare.drawCalls();
        bareTriangles += static_cast<double>(bare.triangles());
        if (!battle.error().empty()) {
            state.SkipWithError(battle.error().c_str());
            return;
        }
    }
    AllocationCount::StopWatching();
    const double frames = static_cast<double>(state.iterations());
    state.counters["engaged"] = engaged;
    state.counters["simulation_us"] = simulation / frames * 1e6;
    state.counters["drawing_us"] = drawing / frames * 1e6;
    state.counters["presenting_us"] = presenting / frames * 1e6;
    state.counters["whole_frame_fps"] = frames / (simulation + drawing + presenting);
    state.counters["draw_calls"] = calls / frames;
    state.counters["triangles"] = triangles / frames;
    state.counters["bare_draw_calls"] = bareCalls / frames;
    state.counters["bare_triangles"] = bareTriangles / frames;
    state.counters["vs_bare_frame"] = drawing / bareDrawing;
    state.counters["draw_allocations_per_frame"] = allocations / frames;
    state.counters["driver_allocations_per_frame"] = driverAllocations / frames;
    state.counters["mesh_uploads"] = renderer->stats().meshUploads;
    state.counters["texture_uploads"] = renderer->stats().textureUploads;
    state.counters["uploads_after_warm_up"] = renderer->stats().meshUploads +
                                              renderer->stats().textureUploads - warm.meshUploads -
                                              warm.textureUploads;
    state.SetLabel(window.renderer());
}
BENCHMARK(BM_WorldDrawBattleFrame)
    ->ArgName("engaged")
    ->Arg(1)
    ->Arg(10)
    ->Arg(20)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
