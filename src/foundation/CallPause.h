#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// A pause button of the UI: its press asks the battle to pause.
class CallPause : public engine::Component {
public:
    struct Statics {
        engine::Event<> OnPause;
    };
    static Statics& S();
};
