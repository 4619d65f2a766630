/*
 * Picks the address for the configured document and opens it in the system's handler, or raises
 * the alert event.
 */
#include "foundation/TermsButton.h"

#include <string>

#include "ads/Policy.h"
#include "foundation/AlertView.h"
#include "foundation/InternetChecker.h"
#include "platform/system/Application.h"
#include "sdk/CustomResourcesManager.h"

void TermsButton::OnButtonClicked() {
    std::string address;
    // Both conditions must hold before the policy is asked; otherwise the address stays empty,
    // which the check below treats like a missing one.
    if (InternetChecker::IsInternetEnabled() && CustomCode::CustomResourcesManager::S().isInit) {
        switch (term) {
            case Terms::TermsOfUse:
                address = Policy::GetTosUrl();
                break;
            case Terms::PrivacyPolicy:
                address = Policy::GetPrivacyUrl();
                break;
        }
    }
    if (!address.empty()) {
        engine::Application::OpenURL(address);
        return;
    }
    AlertView::S().callAlertView.Raise();
}
