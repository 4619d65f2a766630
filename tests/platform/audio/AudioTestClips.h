#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

// A clip that holds one level for its whole length: its peak in the mix is its gain exactly.
inline engine::AudioClipPtr LevelClip(float seconds, float level = 1, std::string name = "level") {
    const auto frames = static_cast<std::size_t>(seconds * engine::AudioMixer::kSampleRate);
    return std::make_shared<engine::AudioClip>(std::move(name), engine::AudioMixer::kSampleRate, 1,
                                               std::vector<float>(frames, level));
}
