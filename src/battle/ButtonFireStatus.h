#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The fire button's look: drawn only while a target is in reach, filling up as the guns reload
// and pressable once the reload is over.
class ButtonFireStatus : public engine::Component {
public:
    struct Statics {
        engine::Event<float> FireButtonStatus;  // the remaining reload, 1 falling to 0 or just below
    };
    static Statics& S();

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> image;       // its fill shows the reload
    engine::Ref<engine::Image> buttonBack;  // the image of the first child

    // Takes the widgets, listens to the reload and the detector, and starts hidden.
    void Start() override;
    void OnDestroy() override;

    // Draws the button exactly when a target is given.
    void ButtonEnable(engine::Ref<engine::GameObject> target);
    void ButtonStatus(float value);
};
