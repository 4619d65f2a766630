#pragma once
#include <functional>
#include <vector>

namespace engine {

// Points of the frame where facilities (input, physics, web requests, native messages, tweens,
// the immediate-mode GUI, the audio mixer) plug in. A facility registers its hooks when its run
// state is created.
enum class FrameStage { Input, AfterFixedUpdate, NativeMessages, AfterUpdate, GuiBegin, GuiEnd, Audio, Count };

class FrameHooks {
public:
    static void Add(FrameStage stage, std::function<void()> hook);
    // A hook that runs the next time its stage comes, then goes.
    static void RunOnce(FrameStage stage, std::function<void()> hook);
    static void Run(FrameStage stage);
};

}  // namespace engine
