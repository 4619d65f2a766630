#include "foundation/NULoadingLabel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void NULoadingLabel::Awake() {
    if (!text) text = GetComponent<engine::Text>();
    timer_ = Interval;
}

void NULoadingLabel::Update() {
    if (!text || !text->enabled()) return;
    // The timer starts full but must pass Interval: the first step comes in the second frame.
    if (timer_ > Interval) {
        timer_ = 0;
        StepDots();
    } else {
        timer_ += engine::Time::deltaTime();
    }
}

void NULoadingLabel::StepDots() {
    if (dots_ == 0) original_value_ = text->text;
    if (static_cast<float>(dots_) >= MaxDots)
        dots_ = 0;
    else
        ++dots_;
    text->text = original_value_ + std::string(static_cast<std::size_t>(dots_), '.');
}
