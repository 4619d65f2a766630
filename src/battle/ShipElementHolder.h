#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// The table of model parts on every ship template root: helm, rudder, flag, sails and camera
// points. The template's builder sets the fields; readers take the transforms through the getters.
class ShipElementHolder : public engine::Component {
public:
    engine::Ref<engine::GameObject> tKill;       // the rudder
    engine::Ref<engine::GameObject> tHandWheel;  // the helm wheel on deck
    engine::Ref<engine::GameObject> tFlag;
    std::vector<engine::Ref<engine::GameObject>> tMasSails;
    engine::Ref<engine::GameObject> tCamCentre;  // the point the battle camera centres on
    engine::Ref<engine::GameObject> tCamStart;   // the battle camera's start point
    engine::Ref<engine::GameObject> tCamLeft;
    engine::Ref<engine::GameObject> tCamRight;

    // Each part's transform, or null when the part is not set or gone.
    engine::Transform* GetSteeringWheel() const { return TransformOf(tKill); }
    engine::Transform* GetSteeringHandWheel() const { return TransformOf(tHandWheel); }
    engine::Transform* GetFlag() const { return TransformOf(tFlag); }
    engine::Transform* GetCameraCenter() const { return TransformOf(tCamCentre); }
    engine::Transform* GetCameraStart() const { return TransformOf(tCamStart); }
    // The sails that still exist, in order.
    std::vector<engine::Transform*> GetSails() const;

private:
    static engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& part);
};
