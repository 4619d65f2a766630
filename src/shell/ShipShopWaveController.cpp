#include "shell/ShipShopWaveController.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace {
constexpr float kPhaseStep = 0.02f;    // radians per frame
constexpr float kPhasePerShip = 0.5f;  // radians between neighbours
constexpr float kFullTurn = 2 * engine::Mathf::PI;
}  // namespace

void ShipShopWaveController::Start() { StartCoroutine(Wave()); }

engine::Routine ShipShopWaveController::Wave() {
    for (strShipMass& ship : ships)
        if (ship.tShip) ship.startY = ship.tShip->transform().localPosition().y;
    // Kept within one turn, so a long stay in the hangar loses no precision.
    for (float phase = kPhaseStep;; phase = std::fmod(phase + kPhaseStep, kFullTurn)) {
        for (std::size_t i = 0; i < ships.size(); ++i) {
            const strShipMass& ship = ships[i];
            if (!ship.tShip) continue;
            engine::Transform& t = ship.tShip->transform();
            engine::Vector3 p = t.localPosition();
            p.y = ship.startY + std::sin(kPhasePerShip * static_cast<float>(i) + phase) * ship.mass;
            t.SetLocalPosition(p);
        }
        co_await engine::NextFrame();
    }
}
