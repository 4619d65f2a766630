#pragma once
#include "platform/core/Component.h"

// Plain switches to the scenes at build indexes 1, 2 and 3, not through the loading scene.
class Perexod : public engine::Component {
public:
    void Back();
    void Policy();
    void Ad();
};
