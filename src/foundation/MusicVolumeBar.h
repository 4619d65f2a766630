#pragma once
#include "foundation/AudioVolumeBar.h"

// The music volume slider of the settings panel.
class MusicVolumeBar : public AudioVolumeBar {
public:
    MusicVolumeBar();
};
