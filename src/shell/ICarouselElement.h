#pragma once
#include "platform/core/Event.h"
#include "platform/math/Vector2.h"

// A page of a carousel: a component with a position and size on the carousel's strip. It
// raises OnSwitchOff when it leaves (hidden or destroyed).
class ICarouselElement {
public:
    using SwitchOffEvent = engine::Event<ICarouselElement&>;

    virtual engine::Vector2 Position() const = 0;  // the anchored position
    virtual void SetPosition(engine::Vector2 position) = 0;
    virtual engine::Vector2 Size() const = 0;
    virtual void SetSize(engine::Vector2 size) = 0;
    virtual SwitchOffEvent& OnSwitchOff() = 0;
    virtual void Translate(engine::Vector2 translation) = 0;

protected:
    ~ICarouselElement() = default;
};
