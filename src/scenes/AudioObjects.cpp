/*
 * Builds two objects that carry the game's audio components. The sound player gets a source of its
 * own and a prefab, held in CustomSource, for sounds that have a place in the world.
 */
#include "scenes/AudioObjects.h"

#include "foundation/CustomAudioSource.h"
#include "foundation/ForcePauseIOS.h"
#include "foundation/SoundPlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace scenes {

namespace {

engine::Prefab PositionedSound() {
    return {"PositionedSound", [](engine::GameObject& root) {
                auto* source = root.AddComponent<engine::AudioSource>();
                // Fully positional, so the two distances below shape how the sound fades.
                source->spatialBlend = 1;
                source->minDistance = 20;
                source->maxDistance = 1500;
                root.AddComponent<CustomAudioSource>();
            }};
}

}  // namespace

void BuildSoundPlayer() {
    engine::GameObject* object = engine::GameObject::Create("SoundPlayer");
    // Keeps the player's own source from sounding by itself on awake.
    object->AddComponent<engine::AudioSource>()->playOnAwake = false;
    object->AddComponent<SoundPlayer>()->CustomSource = PositionedSound();
}

void BuildAdAudioPause() { engine::GameObject::Create("ForcePauseIOS")->AddComponent<ForcePauseIOS>(); }

}  // namespace scenes
