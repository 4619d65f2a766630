#pragma once
#include "platform/core/Component.h"

// On a trigger: Something is true from a body's entry to a body's exit.
class GenTrigger : public engine::Component {
public:
    bool Something = false;

    void OnTriggerEnter(engine::Collider&) override { Something = true; }
    void OnTriggerExit(engine::Collider&) override { Something = false; }
};
