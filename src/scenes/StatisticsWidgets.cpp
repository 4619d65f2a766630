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
    GameObject* panel = Panel("StatisticsPanel", canvas, {0, 0}, {900, 760});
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
    float y = 180;
    for (const Line& line : lines) {
        GameObject* row = Area(line.name, *panel, {0, y}, {800, 80});
        LocalizedText("Caption", *row, std::string("[") + line.key + "]", {-160, 0});
        line.value = Label("Value", *row, {240, 0});
        y -= 100;
    }
    GameObject* reset = TextButton("Reset", *panel, "[reset]", {-220, -280});
    GameObject* back = TextButton("Back", *panel, "[back]", {220, -280});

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
