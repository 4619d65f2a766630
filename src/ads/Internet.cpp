#include "ads/Internet.h"

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"

// The native SDK's bridge is not part of this build yet: its checks are logged and never
// answered, and the answers' events are raised only by their raisers.
namespace {
struct InternetEvents {
    engine::Event<> succeeded, notEstablished;
};
InternetEvents& Events() { return engine::PerRun<InternetEvents>(); }

void NoNativeSdk(const std::string& call) {
    engine::Debug::LogWarning("Internet: no native SDK for " + call);
}
}  // namespace

void Internet::CheckInternetAccess(const std::string& url) {
    NoNativeSdk("CheckInternetAccess(" + url + ")");
}

void Internet::StartInternetChecking(const std::string& url, int timeInterval) {
    NoNativeSdk("StartInternetChecking(" + url + ", " + std::to_string(timeInterval) + ")");
}

void Internet::StopInternetChecking() { NoNativeSdk("StopInternetChecking()"); }

engine::Event<>& Internet::Succeeded() { return Events().succeeded; }
engine::Event<>& Internet::NotEstablished() { return Events().notEstablished; }

void Internet::OnSucceededEvent() { Succeeded().Raise(); }
void Internet::OnNotEstablishedEvent() { NotEstablished().Raise(); }
