/*
 * Rebuilds the list of ship stats, then copies the chosen ship's entry out of it as the one in
 * use.
 */
#include "battle/ShipIndicatorsLoader.h"

#include "battle/ShipIndicators.h"
#include "foundation/AppSettings.h"
#include "foundation/CDebug.h"
#include "shell/ShipAssets.h"
#include "shell/ShipCoreController.h"

void ShipIndicatorsLoader::Awake() {
    auto& statics = ShipIndicators::S();
    statics.statMasShipIndicators.clear();
    // The list is indexed by the enum value below, so this order must match the values of
    // ShipType.
    for (ShipType type : {ShipType::Corvette, ShipType::Shooner, ShipType::Drakar, ShipType::Frigate}) {
        const auto core = ShipAssets::Get(type);
        // Levels are loaded before Of reads the stats, since those values depend on them.
        ShipCoreController::LoadLevels(*core);
        statics.statMasShipIndicators.push_back(ShipIndicators::Of(*core, type));
    }
    const std::string chosen = AppSettings::CurrentShip();
    const auto type = ShipIndicators::TypeNamed(chosen);
    if (!type) CDebug::LogWarning("Unknown ship " + chosen + ", the corvette sails");
    statics.statShipIndicators =
        statics.statMasShipIndicators[static_cast<std::size_t>(type.value_or(ShipType::Corvette))];
}
