#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

// The "no connection" window, one for the whole run. Raising callAlertView shows the window
// for timeClose real seconds (so also while the game is paused); another call meanwhile
// restarts the wait. With no alert present, raising it does nothing.
class AlertView : public engine::Component {
public:
    struct Statics {
        engine::Ref<AlertView> instance;  // the first alert; later ones destroy their object
        engine::Event<> callAlertView;
    };
    static Statics& S();

    float timeClose = 2;
    engine::Ref<engine::GameObject> WindowNoConnection;  // set by the scene

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OpenAlert();

private:
    engine::Routine ShowThenClose();

    engine::RoutineId closeRoutine_ = 0;
};
