#pragma once
#include <array>
#include <memory>
#include <string>

#include "shell/ShipCore.h"
#include "shell/ShipType.h"

// The four player ships' data, made on first use in each run and shared by every scene of it;
// in-memory changes (loaded levels, doubled start values) end with the run.
class ShipAssets {
public:
    ShipAssets() = delete;

    static std::shared_ptr<ShipCore> Get(ShipType type);
    // The ship of that ShipName, or null.
    static std::shared_ptr<ShipCore> Find(const std::string& shipName);

private:
    struct Statics {
        std::array<std::shared_ptr<ShipCore>, 4> ships = MakeShips();
    };
    static Statics& S();
    static std::array<std::shared_ptr<ShipCore>, 4> MakeShips();
};
