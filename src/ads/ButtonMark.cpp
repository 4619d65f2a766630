/*
 * Ties the click listener to the enabled state: OnDisable removes from the cached button exactly
 * what OnEnable added to it.
 */
#include "ads/ButtonMark.h"

#include "platform/core/GameObject.h"

namespace ZevaZoz::InterstitialManager {

void ButtonMark::OnEnable() {
    currentButton = GetComponent<engine::Button>();
    if (currentButton) currentButton->onClick.AddListener(this, &ButtonMark::Click);
}

void ButtonMark::OnDisable() {
    if (currentButton) currentButton->onClick.RemoveListener(this, &ButtonMark::Click);
}

}  // namespace ZevaZoz::InterstitialManager
