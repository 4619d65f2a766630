/*
 * Declares a button that holds a window and the action to request for it; the click handling comes
 * from AbstractButtonView.
 */
#pragma once
#include <memory>

#include "ads/InterstitialAction.h"
#include "ads/InterstitialWindow.h"
#include "foundation/AbstractButtonView.h"

namespace ZevaZoz::InterstitialManager {

// Opens or closes its window.
class InterstitialButton : public AbstractButtonView {
public:
    // May be null, in which case a click does nothing.
    std::shared_ptr<InterstitialWindow> interstitialWindow;
    InterstitialAction interstitialAction = InterstitialAction::Open;

    void OnButtonClicked() override;
};

}  // namespace ZevaZoz::InterstitialManager
