#include "ads/Sharing.h"

#include "ads/NativeBridge.h"
#include "platform/core/RunState.h"

namespace {
struct SharingEvents {
    engine::Event<> completed, canceled;
    engine::Event<const std::string&> error;
};
SharingEvents& Events() { return engine::PerRun<SharingEvents>(); }
}  // namespace

std::vector<std::string> Sharing::GetSocialNetworks() { return VQEvents::NativeBridge::GetSocialNetworks(); }

void Sharing::Share(const std::string& networkName, const Parameters& parameters) {
    VQEvents::NativeBridge::Share(networkName, parameters);
}

engine::Event<>& Sharing::Completed() { return Events().completed; }
engine::Event<>& Sharing::Canceled() { return Events().canceled; }
engine::Event<const std::string&>& Sharing::Error() { return Events().error; }

void Sharing::OnCompletedEvent() { Completed().Raise(); }
void Sharing::OnCaneledEvent() { Canceled().Raise(); }
void Sharing::OnErrorEvent(const std::string& errorText) { Error().Raise(errorText); }
