#pragma once
#include "platform/core/Prefab.h"

namespace scenes {

// The music player's track template: a 2D audio source that waits for its clip, and the
// CustomMusicSource that plays it.
engine::Prefab MusicTrackPrefab();

// The music player, kept for the whole run; a later scene's copy gives way to the first.
void BuildMusicPlayer();

// The pirates' songs ("Pirate" resources) that sound now and then in the battle, as a scene
// sound that follows the sound settings and the battle's pause.
void BuildPirateMusic();

}  // namespace scenes
