#include "shell/ShipParameterUI.h"

#include "foundation/NumberFormat.h"

void ShipParameterUI::ShowParameter(const IShowParameterInfo& info) {
    // Keeps the address, not a copy, so the parameter must outlive its use here.
    showParameterInfo = &info;
    if (currentValue) currentValue->text = NumberFormat::General(info.GetValue());
}
