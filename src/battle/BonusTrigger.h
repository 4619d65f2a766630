#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"

// A floating bonus on the sea: it splashes and lights up once it reaches the water, and pays
// coins into the wallet (and into the older battle's money) when the player's ship touches it.
class BonusTrigger : public engine::Component {
public:
    int TypeOfBonus = 1;                     // the bonus size t: pays 50 t to 100 t (excluded)
    std::vector<engine::Prefab> BonusLight;  // element 0 marks the bonus on the water

    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    int Payout() const;

    engine::Ref<engine::GameObject> light_;
    bool inWater_ = false;
    bool taken_ = false;
};
