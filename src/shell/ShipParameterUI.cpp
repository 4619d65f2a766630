#include "shell/ShipParameterUI.h"

#include <fmt/format.h>

void ShipParameterUI::ShowParameter(const IShowParameterInfo& info) {
    showParameterInfo = &info;
    if (currentValue) currentValue->text = fmt::format("{}", info.GetValue());
}
