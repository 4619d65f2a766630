/*
 * Passes connectivity requests to the native bridge and brings the answers back as events.
 * Requests return nothing; an answer arrives when one of the On...Event methods is called, which
 * raises the matching event for its subscribers.
 */
#include "ads/Internet.h"

#include "ads/NativeBridge.h"
#include "platform/core/RunState.h"

namespace {
struct InternetEvents {
    engine::Event<> succeeded, notEstablished;
};
// Both events live in per-run state, so subscribers and raisers share the same pair.
InternetEvents& Events() { return engine::PerRun<InternetEvents>(); }
}  // namespace

void Internet::CheckInternetAccess(const std::string& url) {
    VQEvents::NativeBridge::CheckInternetAccess(url);
}

void Internet::StartInternetChecking(const std::string& url, int timeInterval) {
    VQEvents::NativeBridge::StartInternetChecking(url, timeInterval);
}

void Internet::StopInternetChecking() { VQEvents::NativeBridge::StopInternetChecking(); }

engine::Event<>& Internet::Succeeded() { return Events().succeeded; }
engine::Event<>& Internet::NotEstablished() { return Events().notEstablished; }

void Internet::OnSucceededEvent() { Succeeded().Raise(); }
void Internet::OnNotEstablishedEvent() { NotEstablished().Raise(); }
