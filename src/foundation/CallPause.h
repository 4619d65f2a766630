#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// A pause button of the UI: its click raises OnPause, which the battle's menu hears.
class CallPause : public engine::Component {
public:
    using PauseEventHandler = engine::Event<>;
    struct Statics {
        PauseEventHandler OnPause;
    };
    static Statics& S();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnClick();

    engine::Ref<engine::Button> button_;
};
