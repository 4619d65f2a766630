#pragma once
#include "platform/core/Component.h"

namespace engine {

// A widget stretched inside its parent, its edges inset by offsets in the UI root's units.
class WidgetAnchor : public Component {
public:
    int leftOffset = 0;
    int rightOffset = 0;
    int bottomOffset = 0;
    int topOffset = 0;
};

}  // namespace engine
