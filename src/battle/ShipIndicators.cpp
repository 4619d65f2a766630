/*
 * Builds a flat stats record from a ship's upgradable data and finds a ship type by its name. The
 * records sit in per-run statics, where the loader puts them and the older ship engine reads its
 * speed.
 */
#include "battle/ShipIndicators.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/core/RunState.h"
#include "shell/ShipCore.h"

ShipIndicators::Statics& ShipIndicators::S() { return engine::PerRun<Statics>(); }

ShipIndicators ShipIndicators::Of(const ShipCore& core, ShipType type) {
    ShipIndicators stats;
    stats.name = core.ShipName;
    stats.shipType = type;
    stats.speedReload = core.ReloadSpeed.startValue;
    stats.hp = core.Health.GetValue();
    stats.ms = core.Speed.GetValue();
    stats.dmg = core.Damage.GetValue();
    // The cast drops the fraction: a shield of 2.9 becomes 2.
    stats.shild = static_cast<int>(core.Shield.startValue);
    return stats;
}

std::optional<ShipType> ShipIndicators::TypeNamed(const std::string& name) {
    static constexpr std::array<std::pair<const char*, ShipType>, 4> kNames{{{"corvette", ShipType::Corvette},
                                                                             {"shooner", ShipType::Shooner},
                                                                             {"drakar", ShipType::Drakar},
                                                                             {"frigate", ShipType::Frigate}}};
    std::string lower = name;
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [typeName, type] : kNames)
        if (lower == typeName) return type;
    // An unknown or empty name gives no type; the caller picks the fallback.
    return std::nullopt;
}
