#include "scenes/StatisticsWidgets.h"

#include <string>

#include "scenes/SceneWidgets.h"
#include "shell/StaticsticController.h"

namespace scenes {

namespace {
using engine::GameObject;
using engine::Ref;
}  // namespace

void BuildStatistics(GameObject& canvas, const Ref<NMenu>& menu, const HangarWidgets& hangar) {
    GameObject* open = SideButton("Statistics", canvas, "[statistics]", -240);
    // As wide as the middle panels: clear of the bonus timer on a 4:3 screen too.
    GameObject* panel = Panel("StatisticsPanel", canvas, {0, 0}, {kMiddleWidth, 760});
    LocalizedText("Caption", *panel, "[statistics]", {0, 300}, 48);

    Ref<StaticsticController> stats = canvas.AddComponent<StaticsticController>();
    struct Line {
        const char* name;
        const char* key;
        Ref<engine::Text>& value;
    };
    const Line lines[] = {{"Battles", "battles", stats->textTotalBattles},
                          {"Wins", "wins", stats->textWins},
                          {"WinRate", "win_rate", stats->textWinRate},
                          {"Damage", "total_damage", stats->textTotalDamage}};
    constexpr float kHalfRow = kMiddleWidth / 2 - 30;
    float y = 180;
    for (const Line& line : lines) {
        GameObject* row = Area(line.name, *panel, {0, y}, {2 * kHalfRow, 80});
        GameObject* caption = LocalizedText("Caption", *row, std::string("[") + line.key + "]", {0, 0});
        Spread(*caption->GetComponent<engine::Text>(), -kHalfRow, kHalfRow,
               engine::TextAlignment::MiddleLeft);
        line.value =
            Spread(*Label("Value", *row, {0, 0}), -kHalfRow, kHalfRow, engine::TextAlignment::MiddleRight);
        y -= 100;
    }
    GameObject* reset = TextButton("Reset", *panel, "[reset]", {-kHalfRow / 2, -280});
    GameObject* back = TextButton("Back", *panel, "[back]", {kHalfRow / 2, -280});
    for (GameObject* button : {reset, back})  // side by side with a gap between
        button->GetComponent<engine::RectTransform>()->sizeDelta = {kHalfRow - 20, 100};

    stats->objPanel = panel;
    stats->objsHide = {hangar.wallet};
    stats->buttonsOff = hangar.buttons;
    stats->objsOff = hangar.panels;
    panel->SetActive(false);

    OnClick(*open, [menu, stats] {
        menu->OnStatisticButton_Click();
        stats->Show();
    });
    OnClick(*back, [menu, stats] {
        menu->OnBackButton_Click();
        stats->Hide();
    });
    OnClick(*reset, [stats] { stats->Reset(); });

    // Like Play and Settings, the button shows only on the menu's main screen; the back key
    // returns the menu there without the Back button, and the panel closes then too.
    const Ref<GameObject> openRef = open, panelRef = panel;
    stats->InvokeRepeating(
        [menu, stats, openRef, panelRef] {
            if (!menu || !openRef || !panelRef) return;
            const bool normal = menu->State() == NMenuState::Normal;
            if (normal && panelRef->activeSelf()) stats->Hide();
            openRef->SetActive(normal);
        },
        0, 0);
}

}  // namespace scenes
