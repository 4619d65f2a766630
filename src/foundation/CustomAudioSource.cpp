#include "foundation/CustomAudioSource.h"

#include "battle/NGameMenu.h"
#include "foundation/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"

// Subscribed while enabled, so a source disabled and enabled again still follows the settings.
void CustomAudioSource::OnEnable() {
    UserSettings::SoundVolumeChanged().Subscribe(this, &CustomAudioSource::OnSoundVolumeChanged);
    UserSettings::SoundChanged().Subscribe(this, &CustomAudioSource::OnSoundChanged);
}

void CustomAudioSource::OnDisable() {
    UserSettings::SoundVolumeChanged().Unsubscribe(this, &CustomAudioSource::OnSoundVolumeChanged);
    UserSettings::SoundChanged().Unsubscribe(this, &CustomAudioSource::OnSoundChanged);
}

void CustomAudioSource::Start() {
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) {
        engine::Destroy(this);
        return;
    }
    preferredVolume_ = source_->volume;
    if (!AutoPlay) {
        source_->SetEnabled(false);
    } else if (DelayedStart > 0) {
        source_->SetEnabled(false);
        Invoke([this] { PlayStep(); }, DelayedStart);
    } else {
        PlayStep();
    }
}

void CustomAudioSource::Play() {
    if (DelayedStart > 0)
        Invoke([this] { PlayStep(); }, DelayedStart);
    else
        PlayStep();
}

void CustomAudioSource::PlayStep() {
    engine::AudioSource* source = source_.Get();
    if (source == nullptr) return;
    if (UserSettings::SoundEnabled()) {
        if (CustomLoop && !LoopSounds.empty())
            source->clip = LoopSounds[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(LoopSounds.size())))];
        source->SetEnabled(true);
        source->Play();
    } else {
        source->SetEnabled(false);
    }
    if (CustomLoop)
        Invoke([this] { Play(); }, LoopInterval);
    else if (DestroyOnEnd)
        engine::Destroy(&gameObject(), (source->clip ? source->clip->length() : 0.0f) + 1);
}

void CustomAudioSource::Stop() {
    CancelInvoke();
    if (engine::AudioSource* source = source_.Get()) source->Stop();
    if (DestroyOnEnd) engine::Destroy(&gameObject());
}

void CustomAudioSource::Update() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    if (menu == nullptr || !source_) return;
    const NGameMenuState state = menu->State();
    const bool over = state == NGameMenuState::Win || state == NGameMenuState::Loss;
    if ((state == NGameMenuState::Pause && MuteOnPause) || (over && MuteOnEnd)) {
        PauseForMenu();
    } else if (state == NGameMenuState::Normal && needToContinue_) {
        needToContinue_ = false;
        PlayStep();
    }
}

void CustomAudioSource::PauseForMenu() {
    CancelInvoke();
    if (source_->isPlaying()) needToContinue_ = true;
    source_->Pause();
}

void CustomAudioSource::OnSoundVolumeChanged() {
    if (source_) source_->volume = preferredVolume_ * UserSettings::SoundVolume();
}

void CustomAudioSource::OnSoundChanged() {
    if (source_) source_->SetEnabled(UserSettings::SoundEnabled());
}
