#pragma once
#include "platform/core/Component.h"

namespace engine {

// Keeps a widget's width to height at `aspectRatio`, in the way `aspectMode` chooses. A data
// component: nothing is laid out on the desktop.
class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;
};

}  // namespace engine
