#pragma once
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "shell/BaseButtonController.h"
#include "shell/ItemConsumableShop.h"
#include "shell/ItemShop.h"
#include "shell/SpinerBih.h"

// The menu's button that opens the prize wheel: a free spin, armed by each grant of the daily
// bonus, while `inAppData` is owned; otherwise the spin that a watched rewarded video pays
// for. It can be pressed while a rewarded video is ready.
class ButtonSpinnerShow : public BaseButtonController {
public:
    static constexpr const char* SPINNER_ACTIVE = "SpinnerActive";  // a free spin is armed

    engine::Ref<SpinerBih> spinerBih;
    engine::Ref<engine::GameObject> panelLock;  // shown when no free spin is armed
    std::shared_ptr<ZevaZoz::ShopData::ItemShop> inAppData;
    std::shared_ptr<ZevaZoz::ShopData::ItemConsumableShop> inAppDataDailyBonus;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;
    void ButtonClicked() override;

private:
    void ArmFreeSpin();
    void RefreshInteractable();
    // The reward of the video this button asked for opens the wheel. The wait for it ends with
    // the reward, a failed show or the button's end, not with the video's closing: the reward
    // may come after it.
    void OnVideoSuccess(int reward);
    void StopWaitingForVideo();
};
