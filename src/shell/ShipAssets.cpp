#include "shell/ShipAssets.h"

#include "platform/core/RunState.h"

namespace {

struct Step {
    float start;
    float perLevel;
    int maxLevel;
    int price;
};

UpgradableInfo Upgradable(Step s) {
    UpgradableInfo info;
    info.startValue = s.start;
    info.valuePerLevel = s.perLevel;
    info.maxLevel = s.maxLevel;
    info.priceUpgrade = s.price;
    return info;
}

ParameterInfo Fixed(float value) {
    ParameterInfo info;
    info.startValue = value;
    return info;
}

// Bigger ships cost more, carry more health and shield, hit harder, reload and sail more slowly.
// Speed stays below 0.4 at every level even with the booster's doubled start value: only there
// does the sailing model's speed limit (100 per unit of speed) bind below the top speed that
// thrust and water friction allow (about 40), so that every level sails faster.
std::shared_ptr<ShipCore> Ship(std::string name, int priceUnlock, Step health, Step speed, Step damage,
                               float reload, float shield) {
    auto core = std::make_shared<ShipCore>();
    core->ShipName = std::move(name);
    core->PriceUnlock = priceUnlock;
    core->Health = Upgradable(health);
    core->Speed = Upgradable(speed);
    core->Damage = Upgradable(damage);
    core->ReloadSpeed = Fixed(reload);
    core->Shield = Fixed(shield);
    return core;
}

}  // namespace

ShipAssets::Statics& ShipAssets::S() { return engine::PerRun<Statics>(); }

std::array<std::shared_ptr<ShipCore>, 4> ShipAssets::MakeShips() {
    return {
        Ship("corvette", 0, {300, 40, 5, 100}, {0.14f, 0.02f, 5, 120}, {20, 4, 5, 150}, 1.5f, 0),
        Ship("shooner", 1500, {400, 50, 6, 150}, {0.13f, 0.02f, 5, 180}, {28, 5, 6, 200}, 2.0f, 15),
        Ship("drakar", 4000, {550, 60, 7, 250}, {0.12f, 0.02f, 5, 280}, {38, 6, 7, 300}, 2.5f, 30),
        Ship("frigate", 8000, {750, 80, 8, 400}, {0.10f, 0.02f, 5, 450}, {50, 8, 8, 500}, 3.0f, 50),
    };
}

std::shared_ptr<ShipCore> ShipAssets::Get(ShipType type) { return S().ships.at(static_cast<std::size_t>(type)); }

std::shared_ptr<ShipCore> ShipAssets::Find(const std::string& shipName) {
    for (const auto& ship : S().ships)
        if (ship->ShipName == shipName) return ship;
    return nullptr;
}
