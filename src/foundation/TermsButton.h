#pragma once
#include "foundation/AbstractButtonView.h"

// Opens the privacy policy or the terms of use from the native SDK's policy API; offline,
// before start-up has finished or without an address, it shows the no-connection alert.
class TermsButton : public AbstractButtonView {
public:
    enum class Terms { PrivacyPolicy = 0, TermsOfUse = 1 };

    Terms term = Terms::PrivacyPolicy;

    void OnButtonClicked() override;
};
