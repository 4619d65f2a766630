/*
 * Fills the statistics texts from the stored counters and opens or closes their panel. The store
 * is read once, in Start, so Reset has to rewrite the texts itself. Show and Hide work as a pair:
 * Show notes in listOff which objects it hid, and Hide brings back just those.
 */
#include "shell/StaticsticController.h"

#include <climits>
#include <string>

#include "battle/ScoreResult.h"
#include "foundation/CDebug.h"
#include "platform/store/PlayerPrefs.h"

namespace {
constexpr const char* kTotalDamage = "totalDamage";
constexpr float kDimmed = 0.7f;

void ShowText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

std::string StaticsticController::WinRateText(int wins, int battles) {
    if (battles == 0) return "0";
    const float rate = static_cast<float>(wins) / static_cast<float>(battles) * 100.0f;
    // A damaged store can hold any counts: keep the truncation within the int range.
    if (!(rate > static_cast<float>(INT_MIN))) return std::to_string(INT_MIN);
    // INT_MAX becomes 2147483648 as a float, one more than an int holds, so the comparison has to
    // be strict. For example, 100000000 wins in 1 battle give a rate of 10000000000, which is cut
    // to INT_MAX.
    if (!(rate < static_cast<float>(INT_MAX))) return std::to_string(INT_MAX);
    return std::to_string(static_cast<int>(rate));
}

void StaticsticController::Start() {
    using engine::PlayerPrefs;
    const int battles = PlayerPrefs::GetInt(ScoreResult::TOTAL_BATTLES_COUNT, 0);
    const int wins = PlayerPrefs::GetInt(ScoreResult::WINS_COUNT, 0);
    ShowText(textTotalBattles, std::to_string(battles));
    ShowText(textWins, std::to_string(wins));
    ShowText(textWinRate, WinRateText(wins, battles));
    ShowText(textTotalDamage, std::to_string(PlayerPrefs::GetInt(kTotalDamage, 0)));
}

void StaticsticController::Show() {
    if (objPanel) objPanel->SetActive(true);
    Dim(kDimmed);
    SetButtonsInteractable(false);
    // The list is rebuilt from what is visible now, so each Show needs its Hide before the next
    // Show.
    listOff.clear();
    for (const auto& object : objsOff) {
        // Objects that were already hidden are not noted, otherwise Hide would reveal them.
        if (!object || !object->activeSelf()) continue;
        listOff.push_back(object);
        object->SetActive(false);
    }
}

void StaticsticController::Hide() {
    if (objPanel) objPanel->SetActive(false);
    Dim(1);
    SetButtonsInteractable(true);
    for (const auto& object : listOff)
        if (object) object->SetActive(true);
    listOff.clear();
}

void StaticsticController::Reset() {
    CDebug::Log("Reset");
    for (const char* key : {ScoreResult::TOTAL_BATTLES_COUNT, ScoreResult::WINS_COUNT, kTotalDamage})
        engine::PlayerPrefs::DeleteKey(key);
    // The list holds pointers, so the loop works on the members without copying the references.
    for (const auto* text : {&textTotalBattles, &textWins, &textWinRate, &textTotalDamage})
        ShowText(*text, "0");
}

// Sets the alpha outright instead of scaling it, so repeated calls do not darken further.
void StaticsticController::Dim(float alpha) {
    for (const auto& object : objsHide)
        if (object) engine::Graphic::SetAlphaInChildren(*object, alpha);
}

void StaticsticController::SetButtonsInteractable(bool interactable) {
    for (const auto& button : buttonsOff)
        if (button) button->interactable = interactable;
}
