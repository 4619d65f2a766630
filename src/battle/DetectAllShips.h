#pragma once
#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The older ship controller's scanner: pass after pass, picks the nearest enemy within range
// that lies off the bow to either side, spreading its work over frames. Ends at a lost battle.
class DetectAllShips : public engine::Component {
public:
    float minDist = 150000;  // range, as a squared horizontal distance
    bool isDetect = true;
    std::vector<engine::Ref<engine::GameObject>> shipsInRange;  // this pass: within range
    std::vector<engine::Ref<engine::GameObject>> shipsOffBow;   // of those, off the bow
    engine::Ref<engine::GameObject> tTarget;
    float dist = 0;
    float lastMinDist = std::numeric_limits<float>::infinity();

    void Start() override;

    // Logs the name of every listed enemy.
    void PrintAll() const;

private:
    engine::Routine Scan();
    void KeepShipsOffBow();
    engine::Routine ChooseNearest();
    float SqrHorizontalDistanceTo(const engine::GameObject& ship) const;
};
