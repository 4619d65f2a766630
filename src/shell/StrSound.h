#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// A named set of clips; playing the set plays one of them.
struct StrSound {
    std::string name;
    std::vector<engine::AudioClipPtr> clips;
};
