/*
 * Translates the label once, in Start if the localizer is ready, otherwise in the first Update
 * that finds it so.
 */
#include "foundation/LocalizedUILabel.h"

#include "foundation/Localizator.h"
#include "platform/system/Application.h"

void LocalizedUILabel::Start() {
    UILabel::Start();
    if (!Localizator::isInited() && engine::Application::isEditor()) Localizator::ForceInit();
    if (Localizator::isInited()) LocalizeText();
}

void LocalizedUILabel::Update() {
    UILabel::Update();
    // Without inited, keyString would be overwritten with translated text.
    if (!inited && Localizator::isInited()) LocalizeText();
}

void LocalizedUILabel::LocalizeText() {
    keyString = text;
    text = Localizator::Localize(keyString);
    inited = true;
}
