#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/StrCell.h"

// One cell of the wheel's strip: shows its prize's coins and sprite.
class SpineCellPrice : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    StrCell str;

    void SetValue(const StrCell& cell);
    int GetPrice() const { return str.price; }
};
