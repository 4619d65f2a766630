#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"

// The bottom banner's controller: its close cross, tapped while online, asks the battle to pause.
class BannerController : public engine::Component {
public:
    struct Statics {
        engine::Event<> OnPause;
    };
    static Statics& S();
};
