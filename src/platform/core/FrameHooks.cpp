#include "platform/core/FrameHooks.h"

#include <array>

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct HookState {
    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(FrameStage::Count)> hooks;
};
}  // namespace

void FrameHooks::Add(FrameStage stage, std::function<void()> hook) {
    PerRun<HookState>().hooks[static_cast<std::size_t>(stage)].push_back(std::move(hook));
}

void FrameHooks::Run(FrameStage stage) {
    auto& list = PerRun<HookState>().hooks[static_cast<std::size_t>(stage)];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]();
}

}  // namespace engine
