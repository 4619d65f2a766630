#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The rectangle a notch fix would move. Data only: nothing reads it at run time.
class iPhoneXFixer : public engine::Component {
public:
    engine::Ref<engine::RectTransform> rect;
};
