#pragma once
#include "platform/core/Component.h"

// Hides a window; bound to its close buttons.
class CloseWindow : public engine::Component {
public:
    void Close(engine::GameObject& window);
};
