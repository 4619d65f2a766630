/*
 * Times the audio mixer inside a running battle with two frame hooks, one stamping the clock at
 * the end of the GUI stage and one adding up the elapsed time in the audio stage. The scene is
 * booted and the music started once, then the loop steps frames and hands the summed seconds to
 * the library as manual time. The rates reported at the end are therefore per second of mixing,
 * not of wall time.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "BenchOptions.h"
#include "foundation/SoundPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/resources/Resources.h"
#include "scenes/GameScenes.h"

namespace {

using Clock = std::chrono::steady_clock;

// One second (60 frames) of the battle scene while two music tracks play and 20 effects start,
// one every third frame; only the mixer's work is timed (the battle's own frame is not). With
// `listening` 0 nobody takes the samples, as in a headless run without --audio-out.
void BM_MixerBattleSecond(benchmark::State& state) {
    engine::EngineOptions options = BenchOptions();
    options.assetsDir = NB_BENCH_ASSETS_DIR;  // the clips
    engine::Engine run(options);
    engine::SceneManager::SetBuildList(scenes::BuildList());
    run.Boot(engine::SceneManager::BuildIndexOf("Loca_1"));
    UserSettings::ReadPrefs();
    run.StepFrames(30, kFrameSeconds);
    SoundPlayer* player = SoundPlayer::Instance();
    if (!player) {
        state.SkipWithError("the battle has no sound player");
        return;
    }
    for (const char* track : {"Music/Game/broadside", "Music/Menu/harbour morning"}) {
        auto* source = engine::GameObject::Create(track)->AddComponent<engine::AudioSource>();
        source->clip = engine::Resources::Load<engine::AudioClip>(track);
        source->loop = true;
        source->volume = 0.5f;
        source->Play();
    }
    const std::vector<std::string> effects{"canon shoot", "shoot from many canons", "damage to the ship",
                                           "ship is destroyed", "water splash"};

    // The mixer's hook runs between these two.
    Clock::time_point mixStart;
    double mixSeconds = 0;
    engine::FrameHooks::Add(engine::FrameStage::GuiEnd, [&] { mixStart = Clock::now(); });
    engine::AudioMixer::Get().SetListening(state.range(0) != 0);
    // Hooks of one stage run in the order they were added, so this one has to come after the
    // mixer's own to close the interval behind it.
    engine::FrameHooks::Add(engine::FrameStage::Audio, [&] {
        mixSeconds += std::chrono::duration<double>(Clock::now() - mixStart).count();
    });

    std::int64_t frames = 0;
    for (auto _ : state) {
        mixSeconds = 0;
        // The mixer keeps a running total, so the difference leaves out what was mixed during the
        // set-up frames.
        const std::int64_t before = engine::AudioMixer::Get().framesMixed();
        for (int frame = 0; frame < 60; ++frame) {
            // Frame 18, for example, gives 18 / 3 = 6 and 6 % 5 = 1, the second name in the list.
            if (frame % 3 == 0)
                player->Play(effects[static_cast<std::size_t>(frame / 3) % effects.size()], 1);
            run.Step(kFrameSeconds);
        }
        frames += engine::AudioMixer::Get().framesMixed() - before;
        state.SetIterationTime(mixSeconds);
    }
    state.counters["sample_frames_per_second"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    // If kSampleRate sample frames take 5 ms to mix, this gives 1 / 0.005 = 200 seconds of sound
    // per second of mixing.
    state.counters["realtime_factor"] = benchmark::Counter(
        static_cast<double>(frames) / engine::AudioMixer::kSampleRate, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixerBattleSecond)
    ->ArgName("listening")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
