#include "shell/ViewDailyBonusMoney.h"

#include "foundation/Localizator.h"
#include "foundation/NumberFormat.h"

void ViewDailyBonusMoney::Awake() {
    AbstractTextView::Awake();
    ViewMoney();
}

void ViewDailyBonusMoney::ViewMoney() {
    engine::Text* text = TextView.Get();
    if (!text || !itemConsumableShop) return;
    const std::string amount = std::to_string(itemConsumableShop->ValueConsumable());
    text->text = keyLocalize.empty() ? "+" + amount
                                     : NumberFormat::Composite(Localizator::GetString(keyLocalize), amount);
}
