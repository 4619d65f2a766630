#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// One per app, on every platform: holds all audio (the global audio pause) while an
// interstitial or a rewarded video is on screen.
class ForcePauseIOS : public engine::Component {
public:
    struct Statics {
        engine::Ref<ForcePauseIOS> Instance;
    };
    static Statics& S();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PauseAudio();
    void ResumeAudio();
};
