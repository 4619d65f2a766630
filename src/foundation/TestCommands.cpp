/*
 * Enemies are reached through a shared event, the player through the current battle instance, if
 * any.
 */
#include "foundation/TestCommands.h"

#include "battle/EnemyShip.h"
#include "battle/MainScript.h"

void TestCommands::KillEnemes() { EnemyShip::S().actioDrown.Raise(); }

void TestCommands::KillPlayer() {
    if (MainScript* battle = MainScript::S().instance.Get()) battle->Crash(kKillingHit);
}
