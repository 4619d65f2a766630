#pragma once

namespace scenes {

// The scene's sound player: named effects as one-shots, and positioned ones through its
// template, which fades with the distance to the listener.
void BuildSoundPlayer();

// The object, kept for the whole run, that holds all audio while an ad is on screen.
void BuildAdAudioPause();

}  // namespace scenes
