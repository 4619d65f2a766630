#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/gui/GUI.h"
#include "platform/math/Color.h"

// A label that marks a desktop macOS build, kept for the whole run; on any other platform its
// object removes itself. Its default colour is clear, so it shows only where the scene sets one.
class OSXHandler : public engine::Component {
public:
    struct Statics {
        engine::Ref<OSXHandler> Instance;
    };
    static Statics& S();

    std::string text = "OS X Build";
    engine::Rect rect{0, 0, 100, 100};
    engine::Color color{0, 0, 0, 0};

    void Awake() override;
    // The style takes the colour the scene set after adding the component.
    void Start() override;
    void OnGUI() override;

private:
    engine::GUIStyle style_;
};
