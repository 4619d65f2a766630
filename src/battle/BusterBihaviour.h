#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The booster panel before a battle: a fixed bonus of health, shield and damage for the next
// battle, bought with coins or a rewarded video. The bought bonus waits in the statics until a
// battle takes it.
class BusterBihaviour : public engine::Component {
public:
    struct Statics {
        int statBustHealth = 0;
        int statBustShild = 0;
        int statBustDamage = 0;
    };
    static Statics& S();

    int bustHealth = 0;
    int bustShild = 0;
    int bustDamage = 0;
    int price = 0;

    engine::Ref<engine::Text> textHealth, textShild, textDamage, textPrice;
    std::vector<engine::Ref<engine::Button>> buttonsBuy;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::GameObject> objBackGround;  // carries the backdrop's image
    engine::Ref<engine::GameObject> objPanel;
    std::vector<engine::Ref<engine::GameObject>> objsOff;  // hidden when the panel opens

    bool isBuy = false;
    bool wasSound = false, wasMusic = false;
    float wasSoundValue = 0, wasMusicValue = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuyForMoney();
    void BuyForReward();
    void ShowBuster();

private:
    void Grant();
    void OnRewardSuccess(int reward);
    // A show that failed: no video, so no reward, follows.
    void OnVideoFailed();
    void StopWaitingForReward();
    // Gives the sound back as it was before the video, whether it paid, was closed or failed.
    void RestoreSound();
    engine::Routine FadeIn();

    bool muted_ = false;  // the sound values are remembered and muted for a video
};
