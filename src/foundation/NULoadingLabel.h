#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// A label with running dots: "Loading", "Loading.", "Loading..", "Loading...", "Loading", ...,
// one step every `Interval` game seconds while its text is shown.
class NULoadingLabel : public engine::Component {
public:
    float MaxDots = 3;
    float Interval = 0.33f;
    engine::Ref<engine::Text> text;  // its own object's text unless set

    int dots() const { return dots_; }
    const std::string& original_value() const { return original_value_; }

    void Awake() override;
    void Update() override;

private:
    void StepDots();

    int dots_ = 0;
    std::string original_value_;
    float timer_ = -1;  // set to Interval when the label wakes
};
