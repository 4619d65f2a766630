#pragma once
#include "platform/core/Component.h"

namespace engine {

// The root of a UI laid out in design units: the screen's height counts `manualHeight` units
// whatever its pixels, and widths scale alike.
class UIRoot : public Component {
public:
    int manualHeight = 1280;
};

}  // namespace engine
