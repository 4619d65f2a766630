#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace ZevaZoz::InterstitialManager {

// The input block while a delayed placement waits: on a call it raises OnActivateBlock(true),
// waits `duration` real seconds and raises OnActivateBlock(false); a new call restarts the wait.
class BlockManager : public engine::Component {
public:
    struct Statics {
        engine::Event<bool> OnActivateBlock;
        engine::Event<> OnCallBlockOnDuration;
    };
    static Statics& S();

    float duration = 5;

    static void ActivateBlock(bool status) { S().OnActivateBlock.Raise(status); }
    static void CallBlock() { S().OnCallBlockOnDuration.Raise(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void CallBlockOnDuration();
    engine::Routine BlockOnDuration();

    engine::RoutineId running_ = 0;
};

}  // namespace ZevaZoz::InterstitialManager
