#pragma once
#include "foundation/AudioVolumeBar.h"

// The sound-effects volume slider of the settings panel.
class SoundVolumeBar : public AudioVolumeBar {
public:
    SoundVolumeBar();
};
