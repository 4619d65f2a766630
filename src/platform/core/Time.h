#pragma once

namespace engine {

// The run's clocks: scaled game time, unscaled time and real time since start-up.
class Time {
public:
    static float deltaTime();          // scaled; the fixed step inside FixedUpdate
    static float unscaledDeltaTime();
    static float time();               // scaled time since start
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float fixedTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static float timeSinceLevelLoad();
    static int frameCount();
    static float maximumDeltaTime();
    static bool inFixedTimeStep();
};

// Written only by the engine's frame loop.
struct TimeState {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double fixedDeltaTime = 0.02;
    double fixedTime = 0;
    double timeScale = 1;
    double levelLoadTime = 0;
    double maximumDeltaTime = 1.0 / 3.0;
    int frameCount = 0;
    bool inFixedStep = false;

    static TimeState& Get();
};

}  // namespace engine
