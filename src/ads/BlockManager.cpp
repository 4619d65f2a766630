/*
 * Runs the timed input block: a raise of OnCallBlockOnDuration starts a routine that reports the
 * block's start and end through OnActivateBlock.
 */
#include "ads/BlockManager.h"

#include "platform/core/RunState.h"

namespace ZevaZoz::InterstitialManager {

BlockManager::Statics& BlockManager::S() { return engine::PerRun<Statics>(); }

void BlockManager::OnEnable() {
    S().OnCallBlockOnDuration.Subscribe(this, &BlockManager::CallBlockOnDuration);
}

void BlockManager::OnDisable() { S().OnCallBlockOnDuration.UnsubscribeOwner(this); }

void BlockManager::CallBlockOnDuration() {
    // A restart raises true again with no false in between.
    if (running_) StopCoroutine(running_);
    running_ = StartCoroutine(BlockOnDuration());
}

engine::Routine BlockManager::BlockOnDuration() {
    ActivateBlock(true);
    co_await engine::RealSeconds(duration);
    // Cleared before the raise, so a listener asking for a new block then finds no routine to
    // stop.
    running_ = 0;
    ActivateBlock(false);
}

}  // namespace ZevaZoz::InterstitialManager
