#pragma once
#include <functional>
#include <string>

#include "foundation/DateTime.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "sdk/GenericSingletonClass.h"

// Tells callers whether the internet is really reachable, through one-shot callbacks. It asks
// the device for a network first, then lets the native SDK test a page or fetches the page
// itself; within a delay after a real check it answers from the last result.
class InternetManager : public GenericSingletonClass<InternetManager> {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kDefaultHost = "https://sdk.velto-games.example";
    static constexpr const char* kCheckPath = "/admin/files/check_connection.html";

    std::string url = std::string(kDefaultHost) + kCheckPath;
    float delayBeforeRequest = 10;            // seconds between two real checks
    int maxLoadTime = 10;                     // seconds the page fetch may take
    bool isCustomCodeInternetChecker = true;  // the native SDK tests the page
    bool isConnected = false;
    DateTime currentDateTime{};  // from when the next real check is allowed (UTC)
    // The current request's callbacks: one answer each request, then all are dropped.
    Callback OnImpression, OnSuccess, OnFail;

    // One check. The impression callback runs at once; success or fail follows, at once from
    // the last result within the delay, else when the check answers.
    void InternetRequest(Callback impression, Callback success, Callback fail);
    void InternetRequest(Callback success, Callback fail) {
        InternetRequest(nullptr, std::move(success), std::move(fail));
    }
    void InternetRequest(Callback success) { InternetRequest(nullptr, std::move(success), nullptr); }
    // A page fetch now, without the network test and the delay.
    void CheckInternetConnection();
    // The device reports a carrier data network or a local network.
    static bool InternetPossible();
    // Answer the pending request: success or fail once (the other is dropped with it).
    void InternetAvailable();
    void InternetIsNotAvailable();
    void InternetTestImpression();

    void SetURL(std::string value) { url = std::move(value); }
    const std::string& GetURL() const { return url; }
    void SetDelayBeforeRequest(float seconds) { delayBeforeRequest = seconds; }
    float GetDelayBeforeRequest() const { return delayBeforeRequest; }
    void SetMaxLoadTime(int seconds) { maxLoadTime = seconds; }
    int GetMaxLoadTime() const { return maxLoadTime; }
    void SetIsCustomCodeInternetChecker(bool value) { isCustomCodeInternetChecker = value; }
    bool GetIsCustomCodeInternetChecker() const { return isCustomCodeInternetChecker; }

    void OnEnable() override;
    void OnDisable() override;

private:
    void StartRealCheck();
    engine::Routine FetchPage();
    void Answer(bool connected);
    void OnNativeAnswer(bool connected);

    engine::Connection succeeded_, notEstablished_;
};
