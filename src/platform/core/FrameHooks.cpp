/*
 * Keeps two lists of callbacks for each frame stage; Run calls the lasting ones in the order they
 * were added, then the one-time ones.
 */
#include "platform/core/FrameHooks.h"

#include <array>

#include "platform/core/RunState.h"

namespace engine {

namespace {
struct HookState {
    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(FrameStage::Count)> hooks, once;
};
}  // namespace

void FrameHooks::Add(FrameStage stage, std::function<void()> hook) {
    PerRun<HookState>().hooks[static_cast<std::size_t>(stage)].push_back(std::move(hook));
}

void FrameHooks::RunOnce(FrameStage stage, std::function<void()> hook) {
    PerRun<HookState>().once[static_cast<std::size_t>(stage)].push_back(std::move(hook));
}

void FrameHooks::Run(FrameStage stage) {
    auto& state = PerRun<HookState>();
    const auto index = static_cast<std::size_t>(stage);
    auto& list = state.hooks[index];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]();
    // Taken out before the calls, so a one-time hook that registers another for this stage leaves
    // it for the next Run.
    auto once = std::move(state.once[index]);
    state.once[index].clear();
    for (auto& hook : once) hook();
}

}  // namespace engine
