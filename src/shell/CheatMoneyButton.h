#pragma once
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"
#include "shell/BaseButtonController.h"

// Debug control: adds the amount typed in its field to the wallet and shows the wallet.
class CheatMoneyButton : public BaseButtonController {
public:
    engine::Ref<engine::InputField> inputFieldMoney;
    engine::Ref<engine::Text> moneyAmount;

    void Start() override;
    void OnDestroy() override;
    // A decimal integer (saturated to the int range) is added; any other text adds nothing.
    void ButtonClicked() override;

private:
    void ShowMoney(int amount, bool animate);
};
