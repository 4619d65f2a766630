#pragma once
#include "platform/core/Component.h"

// Test buttons that end a battle as won or lost, for making screenshots: its object shows only in
// builds of type "screenshot". The scene binds its buttons to EndGame.
class TestButtonsDrawer : public engine::Component {
public:
    static bool IsScreenShotVersion();
    // Ends the battle through its menu and result, then hides the buttons; without the battle's
    // menu it does nothing.
    void EndGame(bool isWon);

    void Start() override;
};
