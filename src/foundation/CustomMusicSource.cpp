/*
 * Runs one track from start to self-destruction. Start wires up an audio source and the settings
 * events, and Update watches the clip position to begin the end fade and, once the source stops,
 * reports to the player and destroys the object. Volume goes to the source directly or through an
 * AudioFader, with the current one kept in fader_. Wait marks a muted track whose clip runs on,
 * and stop refuses later pauses and resumes. Pause stores wait_time and a resume seeks back to it;
 * a track started with the music off has 0 there, so it begins at the clip's start.
 */
#include "foundation/CustomMusicSource.h"

#include <fmt/format.h>

#include <string>

#include "ads/VQEvents.h"
#include "battle/NGameMenu.h"
#include "foundation/AudioFader.h"
#include "foundation/CDebug.h"
#include "foundation/MusicPlayer.h"
#include "foundation/UserSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "shell/NMenu.h"

namespace {

// Null when there is no battle menu, so callers must test the result before asking for its state.
NGameMenu* BattleMenu() { return NGameMenu::S().Instance.Get(); }

}  // namespace

void CustomMusicSource::Start() {
    source_ = GetComponent<engine::AudioSource>();
    if (!source_) source_ = gameObject().AddComponent<engine::AudioSource>();
    source_->clip = Clip;
    Log(": Start Fade ");
    if (Fade)
        SetFader(0, MaxVolume, false);
    else
        source_->volume = MaxVolume;
    UserSettings::MusicChanged().Subscribe(this, &CustomMusicSource::HandleMusicChanged);
    UserSettings::MusicVolumeChanged().Subscribe(this, &CustomMusicSource::ApplyMusicVolume);
    if (MusicPlayer* player = MusicPlayer::S().Instance.Get()) {
        if (!UserSettings::MusicEnabled()) {
            RemoveFader();
            source_->volume = 0;
            Wait = true;
        }
        if (player->OnPauseWait) {
            auto& facade = VQEvents::VQEvents::S();
            facade.PauseEvent.Subscribe(this, &CustomMusicSource::HandlePauseEvent);
            facade.ResumeEvent.Subscribe(this, &CustomMusicSource::HandleResumeEvent);
        }
        ApplyMusicVolume();
    }
    // Played even with the music off, because waiting means silent, not stopped.
    source_->Play();
}

void CustomMusicSource::Update() {
    // A running fade suspends this check, so an end fade is not started again on each frame. With
    // a 60 s clip and FadeTime 1.5, the end fade begins once the position passes 58.5 s.
    if (!fader_) {
        const float fadeTime = Fade ? FadeTime : 0;
        if (Clip && source_->time() > Clip->length() - fadeTime) BeginEndFade();
    }
    // A waiting track is kept even if its source has stopped. The player is told before Destroy
    // because it receives this object by reference.
    if (!source_->isPlaying() && !Wait) {
        Log(": End play ");
        if (MusicPlayer* player = MusicPlayer::S().Instance.Get()) player->OnTrackEnd(*this);
        engine::Destroy(&gameObject());
    }
}

// After every Update, the faders' included: in the menu the music volume holds over any fade.
void CustomMusicSource::LateUpdate() {
    if (NMenu::S().Instance) ApplyMusicVolume();
}

void CustomMusicSource::OnDestroy() {
    Log(": Destroy ");
    // All four are dropped whatever Start did, although the two SDK events are subscribed only
    // under OnPauseWait.
    UserSettings::MusicChanged().UnsubscribeOwner(this);
    UserSettings::MusicVolumeChanged().UnsubscribeOwner(this);
    VQEvents::VQEvents::S().PauseEvent.UnsubscribeOwner(this);
    VQEvents::VQEvents::S().ResumeEvent.UnsubscribeOwner(this);
}

bool CustomMusicSource::IsSourcePlaying() const { return source_ && source_->isPlaying(); }

// Replaces any running fade, so two faders never pull the volume at once. Equal levels need no
// fader, but stopOnEnd still counts: a track already at 0 that is asked to fade to 0 stops
// immediately.
void CustomMusicSource::SetFader(float from, float to, bool stopOnEnd) {
    RemoveFader();
    if (from != to) {
        Log(fmt::format(": Start fade from {} to {} stop = {}", from, to, stopOnEnd ? "True" : "False"));
        auto* fader = gameObject().AddComponent<AudioFader>();
        fader->From = from;
        fader->To = to;
        fader->FadeTime = FadeTime;
        fader->StopOnEnd = stopOnEnd;
        fader->DestroyOnEnd = true;
        fader_ = fader;
    } else if (stopOnEnd) {
        source_->Stop();
    }
}

void CustomMusicSource::RemoveFader() {
    if (AudioFader* fader = fader_.Get()) {
        fader->SetEnabled(false);  // its removal waits for the frame's end; it must not fade on
        engine::Destroy(fader);
    }
    fader_ = nullptr;
}

void CustomMusicSource::BeginEndFade() {
    Log(": End Fade ");
    if (Fade) {
        SetFader(source_->volume, 0, true);
    } else {
        source_->volume = 0;
        source_->Stop();
    }
}

void CustomMusicSource::ApplyMusicVolume() {
    const MusicPlayer* player = MusicPlayer::S().Instance.Get();
    // A setting of 0.5 with a player volume of 0.8 gives 0.4. MaxVolume is refreshed during a wait
    // too, so a later resume aims at the current level.
    MaxVolume = UserSettings::MusicVolume() * (player ? player->Volume : 1);
    // A waiting track (music off, or the SDK's pause) stays silent until it resumes.
    if (!Wait) source_->volume = MaxVolume;
}

void CustomMusicSource::Stop() {
    Log(": Stop");
    // Clearing Wait lets Update destroy the object once the source has stopped.
    Wait = false;
    stop = true;
    BeginEndFade();
}

void CustomMusicSource::Pause() {
    if (stop) return;
    Log(": Pause ");
    if (Fade) {
        SetFader(source_->volume, 0, false);
        // The clip runs on during the fade: pausing at 20 s with FadeTime 1.5 stores 21.5, the
        // point where silence is reached.
        wait_time = source_->time() + FadeTime;
    } else {
        source_->volume = 0;
        wait_time = source_->time();
    }
    Wait = true;
}

// While the music switch is off a track stays waiting, whatever resumes it (the SDK's resume
// after an interstitial or the port shop): only the switch turned on brings it back.
bool CustomMusicSource::MayResume() const { return !stop && UserSettings::MusicEnabled(); }

void CustomMusicSource::Resume() {
    if (!MayResume()) return;
    Log(": Resume ");
    if (Fade)
        SetFader(0, MaxVolume, false);
    else
        source_->volume = MaxVolume;
    source_->SetTime(wait_time);
    Wait = false;
}

void CustomMusicSource::ForceResume() {
    if (!MayResume()) return;
    Log(": ForceResume ");
    RemoveFader();  // a pause fade still running would take the track down to silence again
    source_->volume = MaxVolume;
    source_->SetTime(wait_time);
    Wait = false;
}

void CustomMusicSource::HandlePauseEvent() {
    Log(": PauseEvent");
    const NGameMenu* menu = BattleMenu();
    if (menu && menu->State() == NGameMenuState::Pause && !Wait) Pause();
}

void CustomMusicSource::HandleResumeEvent() {
    Log(": ResumeEvent");
    const NGameMenu* menu = BattleMenu();
    if (!menu) {
        Resume();
        return;
    }
    if (menu->State() != NGameMenuState::Normal) return;
    // Comes before Resume so that the fade-in targets the current volume; while Wait is set this
    // changes only MaxVolume.
    ApplyMusicVolume();
    if (Wait) Resume();
}

void CustomMusicSource::HandleMusicChanged() {
    Log(": MusicChangeEvent");
    // A switch turned off during a wait changes nothing, which keeps the position stored by the
    // earlier pause.
    const bool on = UserSettings::MusicEnabled();
    if (on && Wait)
        ForceResume();
    else if (!on && !Wait)
        Pause();
}

void CustomMusicSource::HandleEndEvent() {
    Log(": EndEvent");
    if (BattleMenu()) Stop();
}

void CustomMusicSource::Log(std::string_view step) const {
    if (!DebugMode) return;
    std::string line = "CMS " + name();
    line += step;
    if (!step.empty() && step.back() == ' ') line += name();
    CDebug::Log(line, this);
}
