#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/ShipType.h"

struct ShipCore;

// A ship's stats as the older ship branch reads them.
struct ShipIndicators {
    std::string name;
    ShipType shipType = ShipType::Corvette;
    float speedReload = 0;
    float hp = 0;
    float ms = 0;  // speed
    float dmg = 0;
    int shild = 0;

    struct Statics;
    static Statics& S();

    // The stats of that ship data at its current upgrade levels.
    static ShipIndicators Of(const ShipCore& core, ShipType type);
    // The type whose name matches, ignoring case ("corvette" is the Corvette).
    static std::optional<ShipType> TypeNamed(const std::string& name);
};

struct ShipIndicators::Statics {
    std::vector<ShipIndicators> statMasShipIndicators;
    ShipIndicators statShipIndicators;  // the ship in use, read when an older battle starts
};
