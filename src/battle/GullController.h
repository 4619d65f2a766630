#pragma once
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"

namespace engine {
class GameObject;
}

// Keeps up to maxCountGull seagulls circling ahead of the camera, at the player's height and
// above; each one that flies off is replaced after 0 or 1 second.
class GullController : public engine::Component {
public:
    engine::Prefab prefGull;  // carries a GullBihaviour
    int maxCountGull = 8;
    int countGull = 0;                        // gulls alive
    engine::Ref<engine::GameObject> tPlayer;  // the hull tagged "Player", else the main camera
    engine::Ref<engine::GameObject> tCam;     // the main camera
    bool isCreate = false;                    // the creation routine runs

    void Start() override;

    // A gull has left: one fewer, and the creation routine tops them up again.
    void OnGullDestroy();

private:
    engine::Routine Create();
    void CreateGull();
};
