/*
 * Answers whether the internet is reachable, through callbacks given to InternetRequest. A real
 * check, by page fetch or by the native checker, runs at most once per delay; in between, the last
 * result is reused. Both kinds of check end in Answer, which stores the result and calls one
 * callback.
 */
#include "sdk/InternetManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ads/Internet.h"
#include "platform/net/WebRequest.h"
#include "sdk/VQNetwork.h"

namespace {
// The delay as a duration; a delay that is not a positive number allows the next check at once.
std::chrono::milliseconds DelayOf(float seconds) {
    constexpr double kLongest = 1e12;  // milliseconds: far beyond any run, far inside the clock's range
    // Written as a negation so that NaN also gives zero.
    if (!(seconds > 0)) return std::chrono::milliseconds(0);
    // 2.5 seconds gives 2500. The cap comes before the rounding, so an infinite delay cannot
    // overflow the integer.
    return std::chrono::milliseconds(std::llround(std::min(static_cast<double>(seconds) * 1000.0, kLongest)));
}
}  // namespace

bool InternetManager::InternetPossible() { return VQUtils::VQNetwork::IsConnected(); }

void InternetManager::OnEnable() {
    if (!IsInstance()) return;  // a later copy is on its way out
    // Lets the first request run a real check without waiting.
    currentDateTime = DateTimeUtcNow();
    succeeded_ = Internet::Succeeded().Subscribe([this] { OnNativeAnswer(true); });
    notEstablished_ = Internet::NotEstablished().Subscribe([this] { OnNativeAnswer(false); });
}

void InternetManager::OnDisable() {
    Internet::Succeeded().Unsubscribe(succeeded_);
    Internet::NotEstablished().Unsubscribe(notEstablished_);
    succeeded_ = notEstablished_ = {};
}

void InternetManager::InternetRequest(Callback impression, Callback success, Callback fail) {
    OnImpression = std::move(impression);
    OnSuccess = std::move(success);
    OnFail = std::move(fail);
    InternetTestImpression();
    if (InternetPossible()) {
        const DateTime now = DateTimeUtcNow();
        if (now >= currentDateTime) {
            currentDateTime = now + DelayOf(delayBeforeRequest);
            StartRealCheck();
            return;
        }
        // Inside the delay the last answer stands: with a delay of 5 seconds, a request 2 seconds
        // after a failed check fails at once.
        if (isConnected) {
            InternetAvailable();
            return;
        }
    }
    InternetIsNotAvailable();
}

void InternetManager::StartRealCheck() {
    if (isCustomCodeInternetChecker)
        Internet::CheckInternetAccess(url);
    else
        StartCoroutine(FetchPage());
}

void InternetManager::CheckInternetConnection() { StartCoroutine(FetchPage()); }

engine::Routine InternetManager::FetchPage() {
    auto request = engine::WebRequest::Get(url);
    request->SetTimeout(maxLoadTime);
    request->Send();
    co_await engine::Wait(request);
    // Even a completed request counts as offline if its status is 400 or 502 or its body is empty.
    const long status = request->ResponseCode();
    Answer(request->Result() == engine::WebRequestResult::Success && status != 400 && status != 502 &&
           !request->Text().empty());
}

void InternetManager::OnNativeAnswer(bool connected) {
    // Native answers count only while that checker is selected.
    if (isCustomCodeInternetChecker) Answer(connected);
}

void InternetManager::Answer(bool connected) {
    if (connected)
        InternetAvailable();
    else
        InternetIsNotAvailable();
}

void InternetManager::InternetAvailable() {
    isConnected = true;
    // A caller hears one answer: the fail callback goes with the success it did not get.
    const Callback success = std::move(OnSuccess);
    // Cleared before the call, so a callback that starts a new request keeps the callbacks it
    // sets.
    OnSuccess = OnFail = nullptr;
    if (success) success();
}

void InternetManager::InternetIsNotAvailable() {
    isConnected = false;
    const Callback fail = std::move(OnFail);
    OnSuccess = OnFail = nullptr;
    if (fail) fail();
}

void InternetManager::InternetTestImpression() {
    const Callback impression = std::move(OnImpression);
    // Cleared first for the same reason, and so that it runs once per request.
    OnImpression = nullptr;
    if (impression) impression();
}
