/*
 * Drives the prize wheel as coroutines that advance one step a frame, with intSpin deciding what
 * the single button does next. Opening leaves it ready, Spinning races the strip and picks the
 * prize, Collecting pays it out, and Closing hides the panel and brings the rest of the scene
 * back. The cells are recycled: one that runs off the right end returns at the left with a freshly
 * drawn prize. The prize is thus whatever cell lies next to the pointer when the race ends, not a
 * result drawn beforehand.
 */
#include "shell/SpinerBih.h"

#include <algorithm>
#include <cmath>

#include "foundation/CDebug.h"
#include "foundation/Localizator.h"
#include "platform/math/ColorLerp.h"
#include "platform/math/Random.h"
#include "shell/MoneyBehaviour.h"
#include "shell/SpineCellPrice.h"

namespace {
using engine::Color;
using engine::Vector3;

// White with no alpha, so a fade to white changes the transparency and not the tint.
constexpr Color kClearWhite{1, 1, 1, 0};
constexpr Vector3 kRaisedRoulette{0, 400, 0};
constexpr float kFadeStep = 0.05f;
constexpr int kRaceSpeed = 100;  // per frame
constexpr int kCreepSpeed = 5;   // the race ends at this speed
constexpr int kFramesPerSlowdown = 5;
constexpr float kCreepBrake = 0.995f;  // per cell moved
constexpr float kCreepMinimum = 0.3f;  // the creep brakes no further
}  // namespace

// Each bound is the last roll of its band, so a band's width is its chance in percent: 0 gives 1,
// 1-3 gives 3, 4-6 gives 3, 7-14 gives 8, 15-24 gives 10, 25-44 gives 20, 45-69 gives 25 and 70-99
// gives 30, together 100. A roll of 30 fails 24, passes 44 and wins entry 3. Changing one bound
// also changes the next band.
int SpinerBih::CellIndexForRoll(int roll) {
    if (roll <= 0) return 0;
    if (roll <= 3) return 7;
    if (roll <= 6) return 1;
    if (roll <= 14) return 6;
    if (roll <= 24) return 5;
    if (roll <= 44) return 3;
    if (roll <= 69) return 4;
    return 2;
}

StrCell SpinerBih::GetRandCell() const {
    return masCells[static_cast<std::size_t>(CellIndexForRoll(engine::Random::Range(0, 100)))];
}

void SpinerBih::Start() {
    sound_ = GetComponent<SpinerSound>();
    // The wrap in Spinning uses this one distance for the whole strip, so the cells must be evenly
    // spaced.
    if (listRect.size() > 1)
        xWrap = static_cast<int>(listRect[1]->anchoredPosition.x - listRect[0]->anchoredPosition.x);
    for (std::size_t i = 0; i < listRect.size() && i < masCells.size(); ++i)
        if (auto* cell = listRect[i]->GetComponent<SpineCellPrice>()) cell->SetValue(masCells[i]);
}

void SpinerBih::SpinerShow() {
    if (sound_) sound_->Play("tap1");
    StartCoroutine(Opening());
}

void SpinerBih::PressButton() {
    // While racing, a press falls through to the default and is ignored.
    switch (intSpin) {
        case kReady:
            Spin(0);
            break;
        case kStopped:
            StartCoroutine(Collecting());
            break;
        case kCollected:
            // Locked at once so that a second press cannot start another closing; Opening unlocks
            // it again.
            SetSpinInteractable(false);
            SpinerHide();
            break;
        default:
            break;
    }
}

void SpinerBih::Spin(int) { StartCoroutine(Spinning()); }

void SpinerBih::SpinerHide() { StartCoroutine(Closing()); }

engine::Routine SpinerBih::Opening() {
    for (const auto& object : objOnOff)
        if (object) object->SetActive(false);
    SetColor(grOnOff, kClearWhite);
    if (objPanel) objPanel->SetActive(true);
    if (Localizator::isInited() && txtBtn) txtBtn->text = Localizator::GetString("Spin");
    intSpin = kReady;
    float k = 0;
    // The bound lies above 1 because k gathers rounding errors: the fade must not end just short
    // of full colour.
    while (static_cast<double>(k) < 1.1) {
        SetColor(grBackGrounds, engine::LerpColor(kClearWhite, Color::White(), k));
        co_await engine::NextFrame();
        k += kFadeStep;
    }
    k = 0;
    while (k < 1.1f) {
        SetColor(grOnOff, engine::LerpColor(kClearWhite, Color::White(), k));
        SetRoulette(Vector3::Lerp(kRaisedRoulette, roulettePosition, k));
        co_await engine::NextFrame();
        k += kFadeStep;
    }
    SetSpinInteractable(true);
    if (sound_) sound_->Play("tapOpenClose");
}

// The cells move right; the last one, once past where it started, wraps round to the front.
engine::Routine SpinerBih::Spinning() {
    if (sound_) sound_->Play("spin");
    // An empty strip leaves before intSpin changes, so the wheel stays ready.
    if (listRect.empty()) co_return;
    engine::Ref<engine::RectTransform> tracked = listRect.back();
    const int raceLimit = static_cast<int>(tracked->anchoredPosition.x);
    int speed = kRaceSpeed;
    int step = 0;
    intSpin = kRacing;
    while (intSpin == kRacing) {
        for (const auto& cell : listRect) cell->anchoredPosition.x += static_cast<float>(speed);
        // Only one cell can wrap per frame, so the spacing must not be smaller than the top speed
        // of 100. With cells at 0, 250, 500 and 750 the limit is 750: the first step brings the
        // last to 850, and it is put at 100 - 250 = -150, one spacing before the first.
        if (tracked->anchoredPosition.x > static_cast<float>(raceLimit)) {
            tracked->anchoredPosition.x = listRect.front()->anchoredPosition.x - static_cast<float>(xWrap);
            // Keeps listRect ordered left to right, which makes back() the next cell to wrap and
            // front() the leftmost.
            std::rotate(listRect.rbegin(), listRect.rbegin() + 1, listRect.rend());
            tracked = listRect.back();
            if (auto* cell = tracked->GetComponent<SpineCellPrice>()) cell->SetValue(GetRandCell());
            if (SpinerSound* player = SpinerSound::S().instance.Get()) player->Play("arrowCross");
        }
        if (speed > kCreepSpeed) {
            // One unit is lost every fifth frame, the first at step 0. From 100 down to 5 takes 95
            // losses, the last at step 470, so the race stops in its 472nd frame.
            if (step % kFramesPerSlowdown == 0) --speed;
            ++step;
        } else {
            intSpin = kStopped;
            // Nothing moves the cells before the creep starts in the next frame, so the prize is
            // known now: a press in that frame already collects it.
            ChoosePrize();
        }
        co_await engine::NextFrame();
    }

    float slow = static_cast<float>(speed);
    // Creeps until the prize cell reaches the pointer at 0; a prize already at or past it skips
    // the creep.
    while (prizeCell_ && prizeCell_->anchoredPosition.x < 0) {
        for (const auto& cell : listRect) {
            cell->anchoredPosition.x += slow;
            // The brake acts once per cell, so a strip of 8 cells keeps about 96% of its speed
            // each frame. It stops near 0.3, which keeps the strip moving until the loop can end.
            if (slow > kCreepMinimum) slow *= kCreepBrake;
        }
        co_await engine::NextFrame();
    }
    if (sound_) sound_->Play("chest");
    SetSpinInteractable(true);
    ShowButton("Collect", sprCollect);
}

void SpinerBih::ChoosePrize() {
    // The fallback when no cell is left of the pointer. With cells at -180, -30 and 220, the loop
    // replaces -180 by -30 and passes over 220.
    prizeCell_ = listRect.front();
    for (const auto& cell : listRect) {
        const float x = cell->anchoredPosition.x;
        if (x < 0 && std::fabs(x) < std::fabs(prizeCell_->anchoredPosition.x)) prizeCell_ = cell;
    }
    const auto* cell = prizeCell_->GetComponent<SpineCellPrice>();
    // A cell without the price component wins 0, and Collecting then pays nothing.
    price = cell ? cell->str.price : 0;
}

engine::Routine SpinerBih::Collecting() {
    if (sound_) sound_->Play("getMoney");
    // Set together with the lock before the first coin, so that a further press does not start a
    // second payout.
    intSpin = kCollected;
    SetSpinInteractable(false);
    for (int paid = 0; paid < price; ++paid) {
        MoneyBehaviour::AddMoney(1);
        co_await engine::NextFrame();
    }
    SetSpinInteractable(true);
    CDebug::Log(std::string("Continue ") + (Localizator::isInited() ? "True" : "False"));
    ShowButton("Continue", sprContinue);
}

engine::Routine SpinerBih::Closing() {
    if (sound_) sound_->Play("tapOpenClose");
    float k = 1;
    while (k > 0) {
        SetColor(grOnOff, engine::LerpColor(Color::Clear(), Color::Black(), k));
        // k runs down from 1, so the strip moves from zero towards the raised place: at k = 0.25
        // it stands at y = 300.
        SetRoulette(Vector3::Lerp(kRaisedRoulette, Vector3::Zero(), k));
        co_await engine::NextFrame();
        k -= kFadeStep;
    }
    k = 1;
    while (k > 0) {
        SetColor(grOnOff, engine::LerpColor(Color::Clear(), Color::Black(), k));
        co_await engine::NextFrame();
        k -= kFadeStep;
    }
    if (objPanel) objPanel->SetActive(false);
    // Undoes the hiding done by Opening, for every object in the list, whatever its state was
    // before.
    for (const auto& object : objOnOff)
        if (object) object->SetActive(true);
}

void SpinerBih::SetColor(const std::vector<engine::Ref<engine::Graphic>>& graphics, Color color) {
    for (const auto& graphic : graphics)
        if (graphic) graphic->color = color;
}

void SpinerBih::SetRoulette(const Vector3& position) const {
    if (roulette) roulette->anchoredPosition = {position.x, position.y};
}

void SpinerBih::ShowButton(const std::string& key, const std::string& sprite) const {
    if (txtBtn) txtBtn->text = Localizator::isInited() ? Localizator::GetString(key) : key;
    if (auto* image = btnSpin ? btnSpin->GetComponent<engine::Image>() : nullptr) image->sprite = sprite;
}

void SpinerBih::SetSpinInteractable(bool interactable) const {
    if (btnSpin) btnSpin->interactable = interactable;
}
