#include "ads/OfferButtonText.h"

#include "ads/OfferButtonTextParser.h"
#include "platform/core/GameObject.h"
#include "platform/system/Application.h"

void OfferButtonText::Awake() {
    buttonText = GetComponent<engine::Text>();
    if (!buttonText || !interstitialData) return;
    buttonText->text = ZevaZoz::InterstitialManager::OfferButtonTextParser::CurrentButtonText(
        *interstitialData, engine::Application::systemLanguage());
}
