#pragma once
#include "platform/core/Component.h"

namespace engine {

// A table layout of the UI toolkit: stacks its active child rectangles in one column from the
// top, each below the one before with `padding` pixels between them.
class UITable : public Component {
public:
    float padding = 0;

    void Reposition();
    int repositionCount() const { return repositions_; }

private:
    int repositions_ = 0;
};

}  // namespace engine
