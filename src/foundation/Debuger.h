#pragma once
#include <string>

#include "platform/core/Component.h"

// A debug route: the button it sits on loads the scene named strName.
class Debuger : public engine::Component {
public:
    std::string strName;

    // Loads strName asynchronously, straight, without the loading scene.
    void Func();
};
