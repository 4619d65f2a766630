#pragma once
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

// Now and then a tune at the sound-effects volume: 5 s after the start and every 180 s after
// that (game time), one of the first four clips at random.
class PirateMusic : public engine::Component {
public:
    static constexpr float kFirstDelay = 5;
    static constexpr float kInterval = 180;
    static constexpr int kChoices = 4;

    std::vector<engine::AudioClipPtr> clips;  // from the scene

    void Start() override;

private:
    void PlayRandomClip();

    engine::Ref<engine::AudioSource> audio_;
};
