#pragma once
#include <map>
#include <string>

#include "platform/system/SystemLanguage.h"

// The ship chosen in the hangar (saved) and the battle scene's name and booster multipliers
// (in memory for the run).
class AppSettings {
public:
    AppSettings() = delete;

    struct Statics {
        std::string sceneGame = "Loca_1";
        float busterHealthMulti = 2;
        float busterDamageMulti = 2;
        float busterSpeedMovementMulti = 2;
        float busterSpeedReloadMulti = 2;
    };
    static Statics& S();

    // Read from the store every time ("CurrentShip", default "corvette").
    static std::string CurrentShip();
    static void SetCurrentShip(const std::string& ship);

    static const std::string& SceneGame() { return S().sceneGame; }
    static void SetSceneGame(const std::string& scene) { S().sceneGame = scene; }

    static float BusterHealthMulti() { return S().busterHealthMulti; }
    static void SetBusterHealthMulti(float value) { S().busterHealthMulti = value; }
    static float BusterDamageMulti() { return S().busterDamageMulti; }
    static void SetBusterDamageMulti(float value) { S().busterDamageMulti = value; }
    static float BusterSpeedMovementMulti() { return S().busterSpeedMovementMulti; }
    static void SetBusterSpeedMovementMulti(float value) { S().busterSpeedMovementMulti = value; }
    static float BusterSpeedReloadMulti() { return S().busterSpeedReloadMulti; }
    static void SetBusterSpeedReloadMulti(float value) { S().busterSpeedReloadMulti = value; }

    // Two-letter codes of the platform languages (the localizer keeps its own token table).
    static const std::map<engine::SystemLanguage, std::string>& Languages();
};
