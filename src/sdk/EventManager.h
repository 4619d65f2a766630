#pragma once
#include "platform/core/Component.h"

namespace Metrova {

// The analytics facade. The start-up host writes its settings into the copies below.
class EventManager : public engine::Component {
public:
    struct Statics {
        bool customCodeEnable = false;
        bool ccDebugMode = false;
        bool ccDebugMenu = false;
    };
    static Statics& S();
};

}  // namespace Metrova
