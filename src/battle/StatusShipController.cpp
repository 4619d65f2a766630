/*
 * Spawns the chosen ship template under this object, then tells waiting components through the
 * shared IsSpawned flag and OnShipSpawned event. The choice is made by building each template
 * briefly to read its ship name. The player's death event leads to Drown, which acts on the rigid
 * body fetched in Start.
 */
#include "battle/StatusShipController.h"

#include "battle/HealthPlayerController.h"
#include "foundation/AppSettings.h"
#include "platform/core/RunState.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "shell/ShipCoreController.h"

namespace {
constexpr float kSinkingDrag = 1.3f;
constexpr float kSinkingSpin = 100000.0f;
}  // namespace

StatusShipController::Statics& StatusShipController::S() { return engine::PerRun<Statics>(); }

void StatusShipController::Start() {
    rbody = GetComponent<engine::Rigidbody>();
    HealthPlayerController::S().OnDeath.Subscribe(this, &StatusShipController::Drown);
    // The death subscription is already made, so the ship can still sink without templates;
    // IsSpawned stays false and nothing is announced.
    if (moldkitInGameShips.empty()) return;
    engine::Instantiate(ChooseTemplate(), &transform());
    // Set before the event is raised, so a component that reads the flag from then on, even inside
    // a handler, finds true.
    S().IsSpawned = true;
    S().OnShipSpawned.Raise(true);
}

void StatusShipController::OnDestroy() {
    HealthPlayerController::S().OnDeath.Unsubscribe(this, &StatusShipController::Drown);
    S().IsSpawned = false;
}

void StatusShipController::Drown() {
    if (isDrown) return;
    isDrown = true;
    if (!rbody) return;
    rbody->SetDrag(kSinkingDrag);
    rbody->AddRelativeTorque(engine::Random::InsideUnitSphere() * kSinkingSpin, engine::ForceMode::Impulse);
}

const engine::Prefab& StatusShipController::ChooseTemplate() const {
    const std::string chosen = AppSettings::CurrentShip();
    const engine::Prefab* choice = &moldkitInGameShips.front();
    // No early exit: every template is built once per call, and a later match replaces an earlier
    // one.
    for (const engine::Prefab& shipTemplate : moldkitInGameShips)
        if (ShipNameOf(shipTemplate) == chosen) choice = &shipTemplate;
    return *choice;
}

// A template is a builder: its ship data shows only once built. It is built under an inactive
// holder, so none of its components wake, and thrown away at the end of the frame.
std::optional<std::string> StatusShipController::ShipNameOf(const engine::Prefab& shipTemplate) {
    engine::GameObject* holder = engine::GameObject::Create("ShipTemplateProbe");
    holder->SetActive(false);
    engine::GameObject* ship = engine::Instantiate(shipTemplate, &holder->transform());
    const auto* core = ship->GetComponentInChildren<ShipCoreController>(/*includeInactive*/ true);
    // Stays empty without ship data, and an empty optional never equals a string, so such a
    // template can only be taken as the fallback.
    std::optional<std::string> name;
    if (core && core->shipCore) name = core->GetShipName();
    engine::Destroy(holder);
    return name;
}
