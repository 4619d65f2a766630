#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shell/StrSound.h"

// The prize wheel's sounds: named sets ("spin", "arrowCross", "chest", "getMoney", "tap1",
// "tapOpenClose") played on the object's audio source, at the sound volume and only while
// sound is on.
class SpinerSound : public engine::Component {
public:
    struct Statics {
        engine::Ref<SpinerSound> instance;  // the newest wheel sound player
    };
    static Statics& S();

    std::vector<StrSound> sounds;

    void Awake() override;
    void Start() override;

    // One clip of the set with exactly that name, at random; a name no set has plays nothing.
    void Play(const std::string& name);

private:
    engine::Ref<engine::AudioSource> audioSource_;
};
