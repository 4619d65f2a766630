#pragma once
#include "platform/core/Component.h"

namespace engine {

// A widget of the UI toolkit: a rectangle of `width` x `height` pixels whose proportions may be
// kept from one side. A data component: nothing is laid out on the desktop.
class UIWidget : public Component {
public:
    // Which side drives the other when the proportions are kept.
    enum class AspectRatioSource { Free = 0, BasedOnWidth = 1, BasedOnHeight = 2 };

    int width = 100;
    int height = 100;
    AspectRatioSource keepAspectRatio = AspectRatioSource::Free;
    float aspectRatio = 1;  // width / height
};

}  // namespace engine
