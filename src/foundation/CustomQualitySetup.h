#pragma once
#include "platform/core/Component.h"

// Picks the quality level for the device. The start-up host writes its settings into the
// copies below.
class CustomQualitySetup : public engine::Component {
public:
    struct Statics {
        bool customCodeEnable = false;
        bool ccCustomMode = false;
    };
    static Statics& S();
};
