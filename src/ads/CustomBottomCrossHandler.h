#pragma once
#include "ads/AbstractBottomCrossHandler.h"
#include "platform/ui/UIEvent.h"

// The scene's own reaction to the banner's close cross.
class CustomBottomCrossHandler : public ZevaZoz::Extensions::AbstractBottomCrossHandler {
public:
    engine::UIEvent<> CustomEvent;

    void CrossButtonClicked() override { CustomEvent.Invoke(); }
};
