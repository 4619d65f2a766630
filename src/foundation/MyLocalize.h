#pragma once
#include "platform/core/Component.h"

// Treats the whole text of its object's UI text as one key and shows the key's text.
// Placed only in scenes that open after the localizer is ready.
class MyLocalize : public engine::Component {
public:
    bool isUp = false;

    void Start() override;
};
