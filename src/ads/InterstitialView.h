#pragma once
#include <memory>
#include <vector>

#include "ads/InterstitialWindow.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ZevaZoz::InterstitialManager {

// Shows one set of objects while its window is not bought and the other once it is, following
// the bought flag while enabled.
class InterstitialView : public engine::Component {
public:
    std::shared_ptr<InterstitialWindow> interstitialWindow;
    std::vector<engine::Ref<engine::GameObject>> interstitialElement;     // shown while not bought
    std::vector<engine::Ref<engine::GameObject>> notInterstitialElement;  // shown once bought

    void OnEnable() override;
    void OnDisable() override;
    void UpdateView();

private:
    std::shared_ptr<InterstitialWindow> listened_;
};

}  // namespace ZevaZoz::InterstitialManager
