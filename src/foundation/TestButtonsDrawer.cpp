/*
 * Decides at start whether its object stays active, and on a press drives the battle menu first
 * and the result statistics second.
 */
#include "foundation/TestButtonsDrawer.h"

#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "platform/core/GameObject.h"
#include "sdk/VQBuildParamsInside.h"

bool TestButtonsDrawer::IsScreenShotVersion() {
    // The comparison is exact and case-sensitive.
    return VQConfigsParser::VQBuildParamsInside::Get().build_type == "screenshot";
}

void TestButtonsDrawer::Start() { gameObject().SetActive(IsScreenShotVersion()); }

void TestButtonsDrawer::EndGame(bool isWon) {
    NGameMenu* menu = NGameMenu::S().Instance.Get();
    if (!menu) return;
    if (isWon) {
        menu->OnWon();
        ScoreResult::StatWin();
    } else {
        menu->OnLost();
        ScoreResult::StatLose();
    }
    // Hidden after the first use, so one battle is not ended twice from here.
    gameObject().SetActive(false);
}
