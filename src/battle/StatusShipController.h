#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

// On the player's ship root: at its first frame spawns the template of the ship chosen in the
// hangar under the root and announces it; sinks the ship when the player's health runs out.
//
// Components that need the spawned ship follow one protocol: when created they subscribe their
// Init(bool) to OnShipSpawned and call Init(IsSpawned) at once; when removed they unsubscribe.
class StatusShipController : public engine::Component {
public:
    struct Statics {
        engine::Event<bool> OnShipSpawned;  // raised with true once the template is in place
        bool IsSpawned = false;
    };
    static Statics& S();

    // The ship templates; each carries a ShipCoreController on its root or below it.
    std::vector<engine::Prefab> moldkitInGameShips;

    void Start() override;
    void OnDestroy() override;

    // Sets the ship sinking: heavier drag and one random tumble. Later calls do nothing.
    void Drown();
    bool IsDrown() const { return isDrown; }

private:
    // The template whose ship name matches the saved choice (the last one wins), else the first.
    const engine::Prefab& ChooseTemplate() const;
    // The ship name the template carries; none without ship data.
    static std::optional<std::string> ShipNameOf(const engine::Prefab& shipTemplate);

    engine::Ref<engine::Rigidbody> rbody;
    bool isDrown = false;
};
