#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/IShowParameterInfo.h"

// One parameter row of the hangar: the parameter's current value.
class ShipParameterUI : public engine::Component {
public:
    engine::Ref<engine::Text> currentValue;

    // The value in general format, to 7 significant digits ("12.5", "160", "0.66"). The parameter
    // lives in a ship asset, which lasts the run.
    virtual void ShowParameter(const IShowParameterInfo& info);

protected:
    const IShowParameterInfo* showParameterInfo = nullptr;
};
