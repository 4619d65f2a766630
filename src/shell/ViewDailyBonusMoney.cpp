#include "shell/ViewDailyBonusMoney.h"

#include "foundation/Localizator.h"
#include "foundation/NumberFormat.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

void ViewDailyBonusMoney::Awake() { ViewMoney(); }

void ViewDailyBonusMoney::ViewMoney() {
    auto* text = GetComponent<engine::Text>();
    if (!text || !itemConsumableShop) return;
    const std::string amount = std::to_string(itemConsumableShop->ValueConsumable());
    text->text = keyLocalize.empty() ? "+" + amount
                                     : NumberFormat::Composite(Localizator::GetString(keyLocalize), amount);
}
