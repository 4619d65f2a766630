#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// A bar of cells that drains from its first cell toward its last.
class HealsBar : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> imCells;  // in order, set by the scene
    float price = 0;                                  // the fraction one cell stands for
    int iter = 0;                                     // the partly filled cell

    void Awake() override;

    // Shows the fraction: cells before the partly filled one empty, those after it full.
    void SetValue(float fraction);
};
