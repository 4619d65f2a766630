/*
 * Hides a text found on its own object, then tries in Start and each Update until the localizer is
 * ready, and translates once.
 */
#include "foundation/LocalizeUIText.h"

#include "foundation/Localizator.h"
#include "foundation/Utf8UpperCase.h"
#include "platform/core/World.h"
#include "platform/system/Application.h"

void LocalizeUIText::Awake() {
    if (!text) {
        text = GetComponent<engine::Text>();
        if (text) text->SetEnabled(false);
    }
    if (!text) engine::Destroy(this);
}

void LocalizeUIText::Start() { ForceUpdate(); }

void LocalizeUIText::Update() {
    if (text) ForceUpdate();
}

void LocalizeUIText::ForceUpdate() {
    // Destroy is deferred, so without localized_ a later call would localize the already
    // translated text again.
    if (!text || localized_) return;
    if (!Localizator::isInited() && engine::Application::isEditor()) Localizator::ForceInit();
    if (!Localizator::isInited()) return;
    const std::string localized = Localizator::Localize(text->text);
    text->text = isUpper ? Utf8UpperCase::Of(localized) : localized;
    text->SetEnabled(true);
    localized_ = true;
    engine::Destroy(this);
}
