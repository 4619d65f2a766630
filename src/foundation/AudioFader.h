#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Fades the volume of the audio source beside it linearly from From to To over FadeTime. It
// steps by the frame time, or by the fixed step while the game is paused, so a fade always ends.
class AudioFader : public engine::Component {
public:
    float From = 0;
    float To = 0;
    float FadeTime = 1.5f;
    bool StopOnEnd = false;    // stop the source when the fade ends
    bool DestroyOnEnd = true;  // else the fader only disables itself

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> source_;
    float timer_ = 0;
};
