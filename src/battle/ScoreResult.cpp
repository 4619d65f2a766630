/*
 * Keeps a battle's counts live from events and turns its end into one payment. Awake sets the
 * enemy count and loads the lifetime statistics before it subscribes, so a hit adds to loaded
 * totals. When the shared ship counter reads zero, a delayed GameWin leads to StatWin; a loss
 * comes in through GameLose or StatLose. Both ends pass DecideResult, which lets one through, and
 * then StartResult, whose routine pays first and animates afterwards. The per-run statics carry
 * experience and statistics between battles, while the member counts belong to one battle.
 */
#include "battle/ScoreResult.h"

#include <string>

#include "ads/Ad.h"
#include "battle/EnemyShip.h"
#include "battle/ExperienceLevels.h"
#include "battle/NGameMenu.h"
#include "foundation/AlertView.h"
#include "foundation/KeystashHelper.h"
#include "foundation/Localizator.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/store/SaveBatch.h"
#include "shell/MoneyBehaviour.h"

namespace {
constexpr float kWinDelay = 2;

struct Reward {
    int experience;
    int coins;
    const char* title;  // localization key
};
constexpr Reward kWinReward{100, 50, "Victory"};
constexpr Reward kLossReward{25, 10, "Defeat"};

void Show(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
void Show(const engine::Ref<engine::Text>& text, int value) { Show(text, std::to_string(value)); }

void SetVisible(const engine::Ref<engine::Text>& text, bool visible) {
    if (text) text->gameObject().SetActive(visible);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}

// The running total and its stored copy change together. The whole total is written, so the
// statistic must be loaded first; otherwise a small number would replace the saved one.
void AddAndStore(int& stat, const char* key, int amount) {
    stat += amount;
    KeystashHelper::SetInt(key, stat);
}

void CountBattle(const char* key) { KeystashHelper::SetInt(key, KeystashHelper::GetInt(key) + 1); }

// Takes the number of battles started before this one: 0 or 1 gives 2 enemies, 2 gives 5, 3 and
// above give 10.
int EnemiesForBattle(int battlesStarted) {
    if (battlesStarted <= 1) return 2;
    return battlesStarted == 2 ? 5 : 10;
}
}  // namespace

ScoreResult::Statics& ScoreResult::S() { return engine::PerRun<Statics>(); }

void ScoreResult::LoadStatistics() {
    auto& s = S();
    // Later calls stop here, so the getters can call this freely and a stored value does not
    // overwrite a total held in memory.
    if (s.isRecall) return;
    s.isRecall = true;
    s.statLevelPlayer = ExperienceLevels::Clamp(KeystashHelper::GetInt(LEVEL, 1));
    s.statExperience = KeystashHelper::GetInt(EXPERIENCE);
    s.statDamage = KeystashHelper::GetInt(DAMAGE);
    s.statLastHits = KeystashHelper::GetInt(LAST_HITS);
}

int ScoreResult::StatGetLevel() {
    LoadStatistics();
    return S().statLevelPlayer;
}
int ScoreResult::StatGetDamage() {
    LoadStatistics();
    return S().statDamage;
}
int ScoreResult::StatGetExp() {
    LoadStatistics();
    return S().statExperience;
}
int ScoreResult::StatGetLastHits() {
    LoadStatistics();
    return S().statLastHits;
}

void ScoreResult::AddExp(int exp) { S().experienceForSession += exp; }

void ScoreResult::Awake() {
    auto& s = S();
    s.Instance = this;
    const int started = KeystashHelper::GetInt(COUNT_START);
    // Writes through the reference member into the statics, so code that reads S().CountShipRemain
    // sees the new battle's number.
    CountShipRemain = EnemiesForBattle(started);
    KeystashHelper::SetInt(COUNT_START, started + 1);
    LoadStatistics();

    startCountShips_ = CountShipRemain;
    Show(textCountShipRemain, CountShipRemain);
    Show(textCountDamage, countDamage_);
    Show(textCountDeath, countShipDeath_);
    SetInteractable(btnNext, false);

    EnemyShip::S().ShipDiedEventHandler.Subscribe(this, &ScoreResult::OnShipCountChanged);
    EnemyShip::S().DamageTakenEventHandler.Subscribe(this, &ScoreResult::OnDamageAdded);
    Ad::RewardedVideo::Success().Subscribe(this, &ScoreResult::OnRewardShown);
}

void ScoreResult::OnEnable() {
    // The video may have become ready while this component was disabled, so the button takes the
    // current state before it follows changes.
    RefreshDoubleGold();
    Ad::RewardedVideo::Ready().Subscribe(this, &ScoreResult::RefreshDoubleGold);
}

void ScoreResult::OnDisable() { Ad::RewardedVideo::Ready().UnsubscribeOwner(this); }

// These subscriptions last from Awake to destruction, unlike the ready event, so hits, sinkings
// and a finished video still count while the component is disabled.
void ScoreResult::OnDestroy() {
    EnemyShip::S().ShipDiedEventHandler.UnsubscribeOwner(this);
    EnemyShip::S().DamageTakenEventHandler.UnsubscribeOwner(this);
    Ad::RewardedVideo::Success().UnsubscribeOwner(this);
}

void ScoreResult::RefreshDoubleGold() { SetInteractable(btnDoubleGold, Ad::RewardedVideo::IsReady()); }

void ScoreResult::OnDamageAdded(float damage) {
    // The fraction is dropped per hit, not from the sum: two hits of 10.7 add 20, not 21.
    const int whole = static_cast<int>(damage);
    countDamage_ += whole;
    AddAndStore(S().statDamage, DAMAGE, whole);
    Show(textCountDamage, countDamage_);
}

void ScoreResult::OnShipCountChanged() {
    Show(textCountShipRemain, CountShipRemain);
    AddAndStore(S().statLastHits, LAST_HITS, 1);
    ++countShipDeath_;
    Show(textCountDeath, countShipDeath_);
    // The handler reads the counter and does not lower it, so the counter must already be reduced
    // when the event arrives.
    if (CountShipRemain == 0) Invoke([this] { GameWin(); }, kWinDelay);
}

// The player may sink during the delay: then the battle is already lost. A result's counts,
// coins, experience and level reach the file in one transaction, so that a kill cannot keep some
// of them without the others.
void ScoreResult::GameWin() {
    // Only tests the flag; StatWin below sets it through DecideResult. Setting it here would make
    // StatWin refuse this win.
    if (resultDecided_) return;
    const engine::SaveBatch batch;
    CountBattle(TOTAL_BATTLES_COUNT);
    CountBattle(WINS_COUNT);
    if (auto menu = NGameMenu::S().Instance) menu->OnWon();
    StatWin();
}

void ScoreResult::StatWin() {
    const engine::SaveBatch batch;
    auto self = S().Instance;
    if (self && self->DecideResult()) self->StartResult(true);
}

void ScoreResult::StatLose() {
    auto self = S().Instance;
    // Deciding comes before counting, so a second loss, or one after a win, adds nothing to the
    // battle total.
    if (!self || !self->DecideResult()) return;
    const engine::SaveBatch batch;
    CountBattle(TOTAL_BATTLES_COUNT);
    self->StartResult(false);
}

void ScoreResult::GameLose() {
    if (auto menu = NGameMenu::S().Instance) menu->OnLost();
    StatLose();
}

bool ScoreResult::DecideResult() {
    if (resultDecided_) return false;
    resultDecided_ = true;
    return true;
}

void ScoreResult::ShowAds() {
    if (Ad::RewardedVideo::IsReady())
        Ad::RewardedVideo::Show();
    else
        AlertView::S().callAlertView.Raise();
}

void ScoreResult::OnRewardShown(int) {
    // Pays the battle's coins a second time: after a win 50 are already paid, this adds 50 and the
    // panel shows 100. The amount the video reports is ignored.
    MoneyBehaviour::AddMoney(goldEarnedInSession_);
    Show(textGold, goldEarnedInSession_ * 2);
    SetInteractable(btnDoubleGold, false);
}

void ScoreResult::StartResult(bool win) {
    StartCoroutine(ResultSequence(win));
    SetVisible(countDownText, false);
    SetVisible(continueText, true);
    SetInteractable(btnNext, true);
    if (resultPanel) resultPanel->SetActive(true);
}

// Pays and saves everything at once; the counts over the following frames only animate the
// panel, so leaving it early loses nothing.
engine::Routine ScoreResult::ResultSequence(bool win) {
    auto& s = S();
    const Reward& reward = win ? kWinReward : kLossReward;
    if (Localizator::isInited()) Show(textVictoryOrLose, Localizator::GetString(reward.title));
    s.experienceForSession += reward.experience;
    goldEarnedInSession_ = reward.coins;
    Show(textGold, 0);

    // Copies from before the payment. PayExperience changes the statics and zeroes the session's
    // experience, so the count-up needs the old values: 500 experience with 160 earned runs from
    // 500 to 660.
    int level = s.statLevelPlayer;
    int experience = s.statExperience;
    const int earned = s.experienceForSession;
    ShowLevel(level);
    Show(textLastHits,
         std::to_string(startCountShips_ - CountShipRemain) + "/" + std::to_string(startCountShips_));
    Show(textDamage, countDamage_);
    SetFill(ExperienceLevels::Fill(level, experience));
    Show(textAllExperience, experience);
    Show(textVictoryExp, earned);

    MoneyBehaviour::AddMoney(goldEarnedInSession_);
    PayExperience();

    // One point per frame, so 160 points take 160 frames. The level is looked up after each point,
    // so the level numbers and the bar change at the very point where a level is passed.
    for (const int target = experience + earned; experience < target;) {
        ++experience;
        Show(textAllExperience, experience);
        const int next = ExperienceLevels::Next(level, experience);
        if (next != level) ShowLevel(level = next);
        SetFill(ExperienceLevels::Fill(level, experience));
        co_await engine::NextFrame();
    }
    for (int shown = 0; shown < goldEarnedInSession_;) {
        Show(textGold, ++shown);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

void ScoreResult::PayExperience() {
    auto& s = S();
    const int total = s.statExperience + s.experienceForSession;
    // Needs the old level and the old experience, so it must run before statExperience takes the
    // new total.
    s.statLevelPlayer = ExperienceLevels::Reached(s.statLevelPlayer, s.statExperience, total);
    s.statExperience = total;
    // Zeroed so that the next result does not pay the same experience again.
    s.experienceForSession = 0;
    KeystashHelper::SetInt(EXPERIENCE, s.statExperience);
    KeystashHelper::SetInt(LEVEL, s.statLevelPlayer);
}

void ScoreResult::ShowLevel(int level) {
    Show(textLevelCurr, level);
    Show(textLevelNext, level + 1);
}

void ScoreResult::SetFill(float fill) {
    if (ExperienceScaler) ExperienceScaler->fillAmount = fill;
}
