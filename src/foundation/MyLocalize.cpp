/*
 * Looks up the text once, in Start, and upper-cases only the result, so the key keeps its own
 * case.
 */
#include "foundation/MyLocalize.h"

#include "foundation/Localizator.h"
#include "platform/core/GameObject.h"
#include "foundation/Utf8UpperCase.h"
#include "platform/ui/Widgets.h"

void MyLocalize::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) return;
    const std::string localized = Localizator::GetString(text->text);
    text->text = isUp ? Utf8UpperCase::Of(localized) : localized;
}
