#include "ads/Policy.h"

#include "ads/NativeBridge.h"
#include "platform/core/RunState.h"

namespace {

using VQEvents::NativeBridge;

struct PolicyEvents {
    engine::Event<> ready, shown, unknown;
    engine::Event<const Policy::Type&> error, accepted, revoked;
};
PolicyEvents& Events() { return engine::PerRun<PolicyEvents>(); }

}  // namespace

bool Policy::IsReady() { return NativeBridge::IsPolicyReady(); }
void Policy::ShowPolicyContent() { NativeBridge::ShowPolicyContent(); }
void Policy::ShowRegisterPolicyContent() { NativeBridge::ShowRegisterPolicyContent(); }
std::string Policy::GetRegisterText() { return NativeBridge::GetRegisterText(); }
std::string Policy::GetPrivacyUrl() { return NativeBridge::GetPrivacyUrl(); }
std::string Policy::GetEulaUrl() { return NativeBridge::GetEulaUrl(); }
std::string Policy::GetTosUrl() { return NativeBridge::GetTosUrl(); }
void Policy::StartGDPR() { NativeBridge::StartGDPR(); }
bool Policy::IsPolicyShown() { return NativeBridge::IsPolicyShown(); }
bool Policy::IsBasePolicyRequired() { return NativeBridge::IsBasePolicyRequired(); }
bool Policy::IsRegisterPolicyRequired() { return NativeBridge::IsRegisterPolicyRequired(); }
bool Policy::IsBasePolicyAccepted() { return NativeBridge::IsBasePolicyAccepted(); }
bool Policy::IsRegisterPolicyAccepted() { return NativeBridge::IsRegisterPolicyAccepted(); }
bool Policy::IsRegisterPolicyRevoked() { return NativeBridge::IsRegisterPolicyRevoked(); }
std::string Policy::GetPolicyError() { return NativeBridge::GetPolicyError(); }

engine::Event<>& Policy::Ready() { return Events().ready; }
engine::Event<>& Policy::Shown() { return Events().shown; }
engine::Event<const Policy::Type&>& Policy::Error() { return Events().error; }
engine::Event<const Policy::Type&>& Policy::Accepted() { return Events().accepted; }
engine::Event<const Policy::Type&>& Policy::Revoked() { return Events().revoked; }
engine::Event<>& Policy::Unknown() { return Events().unknown; }

void Policy::OnReadyEvent() { Ready().Raise(); }
void Policy::OnShownEvent() { Shown().Raise(); }
void Policy::OnErrorEvent(const Type& type) { Error().Raise(type); }
void Policy::OnAcceptedEvent(const Type& type) { Accepted().Raise(type); }
void Policy::OnRevokedEvent(const Type& type) { Revoked().Raise(type); }
void Policy::OnUnknownEvent() { Unknown().Raise(); }
