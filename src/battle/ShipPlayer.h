#pragma once
#include "battle/ShipEngine.h"
#include "platform/core/Ref.h"

class BoatController;

// The player's ship of the older branch: the helm steers it, the sails drive it while set, and
// it stops when it runs into something ahead.
class ShipPlayer : public ShipEngine {
public:
    struct Statics {
        engine::Ref<ShipPlayer> instance;
    };
    static Statics& S();

    bool gogogo = false;  // sails set, the ship under way
    bool AI = false;      // ignore the input
    engine::Ref<BoatController> MainScr;

    void Awake() override;
    void SetUp() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void GetParus() { gogogo = true; }
    void GetYakor() { gogogo = false; }
    // The engine stops and the hull rolls over as it sinks.
    void Drown();
};
