/*
 * Sells one fixed bonus of health, shield and damage, for coins or for a rewarded video, and
 * stores it in the per-run statics. Both ways of paying end in Grant, which also hides the buy
 * buttons. The video path mutes the sound first, and its reward, failure and close events, as well
 * as the panel's destruction, lead back to RestoreSound. ShowBuster separately fades the backdrop
 * in and then opens the panel.
 */
#include "battle/BusterBihaviour.h"

#include <string>

#include "ads/Ad.h"
#include "foundation/UserSettings.h"
#include "platform/core/RunState.h"
#include "platform/math/ColorLerp.h"
#include "shell/MoneyBehaviour.h"
#include "shell/MoneyPanel.h"

namespace {

// Frame 20 reaches a factor of 1.0 and frame 21, the last, passes 1.05.
constexpr int kFadeFrames = 22;  // k from 0 by 0.05 until it reaches 1.1
constexpr float kFadeStep = 0.05f;

void SetText(engine::Ref<engine::Text>& text, int value) {
    if (text) text->text = std::to_string(value);
}

}  // namespace

BusterBihaviour::Statics& BusterBihaviour::S() { return engine::PerRun<Statics>(); }

void BusterBihaviour::Awake() {
    MoneyPanel::S().onPlayButtonClick.Subscribe(
        [this](bool interactable) {
            if (playButton) playButton->interactable = interactable;
        },
        this);
}

// Destroying the panel while a video runs must also undo the mute, because the events that would
// have restored the sound are no longer heard.
void BusterBihaviour::OnDestroy() {
    MoneyPanel::S().onPlayButtonClick.UnsubscribeOwner(this);
    StopWaitingForReward();
    RestoreSound();
}

void BusterBihaviour::Start() {
    isBuy = false;
    SetText(textHealth, bustHealth);
    SetText(textShild, bustShild);
    SetText(textDamage, bustDamage);
    SetText(textPrice, price);
}

// The bonus is assigned, not added, so a second grant in the same run replaces the first instead
// of stacking.
void BusterBihaviour::Grant() {
    isBuy = true;
    S().statBustHealth = bustHealth;
    S().statBustShild = bustShild;
    S().statBustDamage = bustDamage;
    for (auto& button : buttonsBuy)
        if (button) button->gameObject().SetActive(false);
}

void BusterBihaviour::BuyForMoney() {
    if (MoneyBehaviour::CheckAndBuy(price)) Grant();
}

// One remembered set of sound values while muted: a second tap while a video runs would
// otherwise remember the muted values as the player's. The reward is awaited until it comes,
// the show fails or the panel goes: it may arrive after the video has closed. A new show
// replaces the wait, so one reward grants once.
void BusterBihaviour::BuyForReward() {
    // Without a loaded video nothing changes: no subscription, no mute.
    if (!Ad::RewardedVideo::IsReady()) return;
    StopWaitingForReward();
    Ad::RewardedVideo::Success().Subscribe(this, &BusterBihaviour::OnRewardSuccess);
    Ad::RewardedVideo::Unknown().Subscribe(this, &BusterBihaviour::OnVideoFailed);
    // Closing only restores the sound. The reward subscription stays, so a reward that arrives
    // after the close still grants.
    Ad::RewardedVideo::Closed().Subscribe(this, &BusterBihaviour::RestoreSound);
    if (!muted_) {
        muted_ = true;
        // The player's values must be read before the setters below overwrite them.
        wasMusic = UserSettings::MusicEnabled();
        wasSound = UserSettings::SoundEnabled();
        wasMusicValue = UserSettings::MusicVolume();
        wasSoundValue = UserSettings::SoundVolume();
        constexpr auto mute = UserSettings::Change::TemporaryMute;
        UserSettings::SetMusicEnabled(false, mute);
        UserSettings::SetSoundEnabled(false, mute);
        UserSettings::SetSoundVolume(0, mute);
        UserSettings::SetMusicVolume(0, mute);
    }
    // Shown last, so the listeners and the mute are in place before an event of this show can
    // arrive.
    Ad::RewardedVideo::Show();
}

void BusterBihaviour::OnRewardSuccess(int) {
    // This also drops the close listener, which is why the sound has to be restored here and not
    // left to a later close event.
    StopWaitingForReward();
    RestoreSound();
    Grant();
}

void BusterBihaviour::OnVideoFailed() {
    StopWaitingForReward();
    RestoreSound();
}

void BusterBihaviour::StopWaitingForReward() {
    Ad::RewardedVideo::Success().UnsubscribeOwner(this);
    Ad::RewardedVideo::Unknown().UnsubscribeOwner(this);
    Ad::RewardedVideo::Closed().UnsubscribeOwner(this);
}

// Can be called repeatedly: close followed by reward runs it twice, and the cleared flag makes the
// second call return before it can overwrite a setting changed in between.
void BusterBihaviour::RestoreSound() {
    if (!muted_) return;
    muted_ = false;
    constexpr auto restore = UserSettings::Change::TemporaryMute;  // the store still holds these
    UserSettings::SetSoundEnabled(wasSound, restore);
    UserSettings::SetMusicEnabled(wasMusic, restore);
    UserSettings::SetSoundVolume(wasSoundValue, restore);
    UserSettings::SetMusicVolume(wasMusicValue, restore);
}

void BusterBihaviour::ShowBuster() { StartCoroutine(FadeIn()); }

engine::Routine BusterBihaviour::FadeIn() {
    engine::Ref<engine::Image> backdrop =
        objBackGround ? objBackGround->GetComponent<engine::Image>() : nullptr;
    // The fade keeps the image's own colour at zero alpha as its start and blends toward opaque
    // white; without an image only the waiting time remains.
    engine::Color start = backdrop ? backdrop->color : engine::Color::White();
    start.a = 0;
    // Made transparent before the object is activated, otherwise the backdrop could appear at its
    // old alpha.
    if (backdrop) backdrop->color = start;
    if (objBackGround) objBackGround->SetActive(true);
    for (int frame = 0; frame < kFadeFrames; ++frame) {
        if (backdrop) backdrop->color = engine::LerpColor(start, engine::Color::White(), kFadeStep * frame);
        co_await engine::NextFrame();
    }
    // The swap waits for the end of the fade, so the old objects stay active under the growing
    // backdrop.
    for (auto& object : objsOff)
        if (object) object->SetActive(false);
    if (objPanel) objPanel->SetActive(true);
}
