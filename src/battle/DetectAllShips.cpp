/*
 * Runs one coroutine that, pass by pass, fills shipsInRange from the shared enemy list, narrows it
 * to shipsOffBow by bearing and then picks tTarget from those. The lists are rebuilt by each pass,
 * while tTarget keeps its last value when a pass finds nothing.
 */
#include "battle/DetectAllShips.h"

#include "battle/EnemyShip.h"
#include "battle/NGameMenu.h"
#include "foundation/CDebug.h"

namespace {
constexpr float kMinBearing = 20;  // degrees off the forward axis, both bounds excluded
constexpr float kMaxBearing = 120;
constexpr float kIdlePause = 2;  // seconds between passes that found nothing

engine::Vector3 Horizontal(engine::Vector3 v) { return {v.x, 0, v.z}; }
}  // namespace

void DetectAllShips::Start() { StartCoroutine(Scan()); }

void DetectAllShips::PrintAll() const {
    for (const auto& ship : EnemyShip::S().listTEnemyShips)
        if (const engine::GameObject* object = ship.Get()) CDebug::Log(object->name(), this);
}

engine::Routine DetectAllShips::Scan() {
    co_await engine::Until([] { return !EnemyShip::S().listTEnemyShips.empty(); });
    while (isDetect) {
        shipsInRange.clear();
        shipsOffBow.clear();
        // One ship a frame; the list may change meanwhile, so it is read by index.
        for (std::size_t i = 0; i < EnemyShip::S().listTEnemyShips.size(); ++i) {
            const engine::Ref<engine::GameObject> ship = EnemyShip::S().listTEnemyShips[i];
            // minDist is squared, so 150000 means about 387 units, with height ignored.
            if (ship && SqrHorizontalDistanceTo(*ship) < minDist) shipsInRange.push_back(ship);
            co_await engine::NextFrame();
        }
        KeepShipsOffBow();
        // Either branch gives up at least one frame, so an empty enemy list cannot make the loop
        // spin.
        if (shipsOffBow.empty())
            co_await engine::Seconds(kIdlePause);
        else
            co_await ChooseNearest();
        const NGameMenu* menu = NGameMenu::S().Instance.Get();
        // Read once a pass, so a pass under way when the battle is lost still finishes.
        if (menu && menu->State() == NGameMenuState::Loss) isDetect = false;
    }
}

void DetectAllShips::KeepShipsOffBow() {
    const engine::Vector3 forward = Horizontal(transform().forward());
    for (const auto& ship : shipsInRange) {
        const engine::GameObject* object = ship.Get();
        if (!object) continue;
        // Angle has no sign, so both sides count alike: a ship abeam at 90 degrees passes, one
        // astern at 150 does not.
        const float bearing = engine::Vector3::Angle(
            forward, Horizontal(object->transform().position() - transform().position()));
        if (bearing > kMinBearing && bearing < kMaxBearing) shipsOffBow.push_back(ship);
    }
}

engine::Routine DetectAllShips::ChooseNearest() {
    // Forgets the last pass's distance, which could otherwise shut out ships that are now farther
    // away.
    lastMinDist = std::numeric_limits<float>::infinity();
    for (const auto& ship : shipsOffBow) {
        if (const engine::GameObject* object = ship.Get()) {
            dist = SqrHorizontalDistanceTo(*object);
            if (dist < lastMinDist) {
                lastMinDist = dist;
                tTarget = ship;
            }
        }
        co_await engine::NextFrame();
    }
}

float DetectAllShips::SqrHorizontalDistanceTo(const engine::GameObject& ship) const {
    return Horizontal(ship.transform().position() - transform().position()).SqrMagnitude();
}
