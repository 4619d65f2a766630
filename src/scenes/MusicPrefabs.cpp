/*
 * Sets up the game's two kinds of music: a player that is handed a track template, and a single
 * scene object that carries the pirates' songs. Both turn off the audio source's own start on
 * awake, which leaves playback to the components beside it.
 */
#include "scenes/MusicPrefabs.h"

#include "foundation/CustomAudioSource.h"
#include "foundation/CustomMusicSource.h"
#include "foundation/MusicPlayer.h"
#include "foundation/PirateMusic.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Resources.h"

namespace scenes {

using engine::AudioSource;
using engine::GameObject;

engine::Prefab MusicTrackPrefab() {
    return {"Track", [](GameObject& root) {
                root.AddComponent<AudioSource>()->playOnAwake = false;
                root.AddComponent<CustomMusicSource>()->DebugMode = true;
            }};
}

void BuildMusicPlayer() {
    auto* player = GameObject::Create("MusicPlayer")->AddComponent<MusicPlayer>();
    player->TrackMoldkit = MusicTrackPrefab();
    player->DebugMode = true;
    player->OnPauseWait = true;
}

void BuildPirateMusic() {
    GameObject* object = GameObject::Create("PirateMusic");
    object->AddComponent<AudioSource>()->playOnAwake = false;
    // The songs follow the sound switch and volume and hold while the battle is paused or over.
    object->AddComponent<CustomAudioSource>()->AutoPlay = true;
    // Takes every clip in the "Pirate" resource folder, so a song added there joins in without a
    // change here.
    object->AddComponent<PirateMusic>()->clips = engine::Resources::LoadAll<engine::AudioClip>("Pirate");
}

}  // namespace scenes
