#include "ads/ExampleAdsWindow.h"

#include "ads/Ad.h"
#include "platform/audio/AudioListener.h"

void ExampleAdsWindow::OnEnable() {
    Subscribe();
    ShowInterstitial();
}

// The audio resumes before the window closes: closing disables this component, which drops its
// handlers, and a handler dropped during a raise is skipped.
void ExampleAdsWindow::Subscribe() {
    Ad::Interstitial::Closed().Subscribe(this, &ExampleAdsWindow::AudioListenerUnPause);
    Ad::Interstitial::Closed().Subscribe(this, &ExampleAdsWindow::CloseWindow);
    Ad::Interstitial::Impression().Subscribe(this, &ExampleAdsWindow::AudioListenerPause);
}

void ExampleAdsWindow::Unsubscribe() {
    Ad::Interstitial::Closed().UnsubscribeOwner(this);
    Ad::Interstitial::Impression().UnsubscribeOwner(this);
}

void ExampleAdsWindow::ShowInterstitial() {
    if (simulationWindow) simulationWindow->SetActive(false);
    Ad::Interstitial::Show();
}

void ExampleAdsWindow::CloseWindow() {
    if (!interstitialData || !interstitialData->interstitialWindow) return;
    interstitialData->interstitialWindow->ActivateInterstitialWindow(false);
    interstitialData->AddTime();
}

void ExampleAdsWindow::AudioListenerPause() { engine::AudioListener::SetPause(true); }

void ExampleAdsWindow::AudioListenerUnPause() { engine::AudioListener::SetPause(false); }
