#include "platform/core/Engine.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/java/NativeMessages.h"
#include "platform/math/Random.h"
#include "platform/net/WebRequests.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/system/Application.h"
#include "platform/ui/EventSystem.h"

namespace engine {

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    RunState::Reset();
    NativeMessages::BeginRun();
    Debug::SetEchoToStderr(options_.echoLog);
    switch (options_.clock) {
        case ClockKind::Manual: {
            auto manual = std::make_unique<ManualClock>();
            manual_ = manual.get();
            clock_ = std::move(manual);
            break;
        }
        case ClockKind::Fast: clock_ = std::make_unique<FastClock>(); break;
        case ClockKind::Real: clock_ = std::make_unique<RealClock>(); break;
    }
    Application::Facts().assetsDir = options_.assetsDir;
    Application::Facts().streamingAssetsPath = options_.assetsDir + "/StreamingAssets";
    Application::Facts().persistentDataPath = options_.dataDir;
    Random::InitState(static_cast<int>(options_.seed));
    if (!options_.dataDir.empty()) PlayerPrefs::Open(options_.dataDir);
}

Engine::~Engine() {
    World::Get().DestroyAll();
    RunState::Reset();
}

void Engine::Boot(int buildIndex) { SceneManager::LoadNow(buildIndex); }

void Engine::Step(double realDelta) {
    if (manual_) manual_->SetNextDelta(realDelta);
    Frame();
}

void Engine::StepFrames(int frames, double realDelta) {
    for (int i = 0; i < frames; ++i) Step(realDelta);
}

void Engine::StepSeconds(double seconds, double realDelta) {
    const double end = TimeState::Get().realtime + seconds - 1e-9;
    while (TimeState::Get().realtime < end) Step(realDelta);
}

void Engine::Frame() {
    auto& world = World::Get();
    auto& t = TimeState::Get();

    // 1) time advances
    const double real = std::max(0.0, clock_->NextFrame());
    t.unscaledDeltaTime = real;
    t.unscaledTime += real;
    t.realtime += real;
    t.deltaTime = std::min(real, t.maximumDeltaTime) * t.timeScale;
    t.time += t.deltaTime;
    ++t.frameCount;

    // 2) input for this frame, its fingers routed to the GUI and the widgets under them (and web
    // requests that finished)
    FrameHooks::Run(FrameStage::Input);
    EventSystem::Process();
    WebRequests::Poll();

    // 3) fixed steps, each followed by the physics step and its contacts
    fixedAccumulator_ += t.deltaTime;
    while (fixedAccumulator_ >= t.fixedDeltaTime - 1e-9) {
        fixedAccumulator_ -= t.fixedDeltaTime;
        t.fixedTime += t.fixedDeltaTime;
        t.inFixedStep = true;
        world.FixedUpdatePass();
        FrameHooks::Run(FrameStage::AfterFixedUpdate);
        world.ResumeRoutines(RoutineWait::Kind::FixedStep);
        t.inFixedStep = false;
    }

    // 4) messages from the native side
    FrameHooks::Run(FrameStage::NativeMessages);

    // 5) Update, then the routines and delayed calls that are due, then the tweens
    world.UpdatePass();
    world.ResumeRoutines(RoutineWait::Kind::NextFrame);
    FrameHooks::Run(FrameStage::AfterUpdate);
    world.RunDueDelayedDestroys();

    // 6) LateUpdate
    world.LateUpdatePass();

    // 7) the immediate-mode GUI pass
    FrameHooks::Run(FrameStage::GuiBegin);
    world.GuiPass();
    FrameHooks::Run(FrameStage::GuiEnd);
    // the sound of this frame, as the frame left the sources
    FrameHooks::Run(FrameStage::Audio);

    // 8) end of frame: end-of-frame waits, deferred destroys, a requested scene change
    world.ResumeRoutines(RoutineWait::Kind::EndOfFrame);
    world.FlushDestroys();
    SceneManager::TickAsyncLoads();
    SceneManager::PerformPendingLoad();
}

bool Engine::QuitRequested() const { return Application::quitRequested(); }

void Engine::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    World::Get().SendApplicationQuit();
    PlayerPrefs::Save();
}

}  // namespace engine
