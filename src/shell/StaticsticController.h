#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The menu's statistics panel: the lifetime battles, wins, win rate and damage, and their
// reset. While it is open the rest of the menu is dimmed, locked or hidden.
class StaticsticController : public engine::Component {
public:
    engine::Ref<engine::Text> textTotalBattles, textWins, textWinRate, textTotalDamage;
    engine::Ref<engine::GameObject> objPanel;
    std::vector<engine::Ref<engine::GameObject>> objsHide;  // dimmed, children included
    std::vector<engine::Ref<engine::Button>> buttonsOff;    // not interactable
    std::vector<engine::Ref<engine::GameObject>> objsOff;   // hidden

    // Whole percent of battles won, truncated: 2 of 3 is "66"; no battles is "0".
    static std::string WinRateText(int wins, int battles);

    void Start() override;
    void Show();
    void Hide();
    // Clears the three counters; the next save of the store makes it last.
    void Reset();

private:
    void Dim(float alpha);
    void SetButtonsInteractable(bool interactable);

    std::vector<engine::Ref<engine::GameObject>> listOff;  // the objsOff that were shown at Show
};
