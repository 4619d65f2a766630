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

// A continue waits for the sound: the pause mute gives it back 0.2 s after the battle resumes.
void CustomAudioSource::Update() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    if (menu == nullptr || !source_) return;
    if (MenuMutes(menu->State())) {
        PauseForMenu();
    } else if (menu->State() == NGameMenuState::Normal && needToContinue_ && UserSettings::SoundEnabled()) {
        Continue();
    }
}

bool CustomAudioSource::MenuMutes(NGameMenuState state) const {
    const bool over = state == NGameMenuState::Win || state == NGameMenuState::Loss;
    return (state == NGameMenuState::Pause && MuteOnPause) || (over && MuteOnEnd);
}

// No battle menu, or a battle that runs.
bool CustomAudioSource::MayContinue() {
    const NGameMenu* menu = NGameMenu::S().Instance.Get();
    return menu == nullptr || menu->State() == NGameMenuState::Normal;
}

void CustomAudioSource::PauseForMenu() {
    CancelInvoke();
    RememberPlace();
    source_->Pause();
}

void CustomAudioSource::RememberPlace() {
    if (!source_->isPlaying()) return;
    needToContinue_ = true;
    heldClip_ = source_->clip;
    heldAt_ = source_->time();
}

// The play step again, from where the clip was held or cut when it is the same clip.
void CustomAudioSource::Continue() {
    needToContinue_ = false;
    PlayStep();
    engine::AudioSource* source = source_.Get();
    if (source != nullptr && source->isPlaying() && source->clip == heldClip_) source->SetTime(heldAt_);
}

void CustomAudioSource::OnSoundVolumeChanged() {
    if (source_) source_->volume = preferredVolume_ * UserSettings::SoundVolume();
}

// Disabling the source stops its clip, so the temporary mutes (the battle's pause, an ad) would
// lose it: a clip cut by the switch continues where it was once the sound is back and the battle
// runs.
void CustomAudioSource::OnSoundChanged() {
    if (!source_) return;
    const bool on = UserSettings::SoundEnabled();
    if (!on) RememberPlace();
    source_->SetEnabled(on);
    if (on && needToContinue_ && MayContinue()) Continue();
}
