#pragma once
#include <optional>
#include <string>

#include "platform/core/Event.h"

// The native SDK's privacy-policy and consent flow. Queries and commands are calls of the
// native bridge; its answers arrive as the events below. A type absent from the answer is
// passed on as no value.
class Policy {
public:
    using Type = std::optional<std::string>;

    static bool IsReady();
    static void ShowPolicyContent();
    static void ShowRegisterPolicyContent();
    static std::string GetRegisterText();
    static std::string GetPrivacyUrl();  // "" when not available
    static std::string GetEulaUrl();
    static std::string GetTosUrl();
    static void StartGDPR();
    static bool IsPolicyShown();
    static bool IsBasePolicyRequired();
    static bool IsRegisterPolicyRequired();
    static bool IsBasePolicyAccepted();
    static bool IsRegisterPolicyAccepted();
    static bool IsRegisterPolicyRevoked();
    static std::string GetPolicyError();

    static engine::Event<>& Ready();
    static engine::Event<>& Shown();
    static engine::Event<const Type&>& Error();
    static engine::Event<const Type&>& Accepted();
    static engine::Event<const Type&>& Revoked();
    static engine::Event<>& Unknown();

    static void OnReadyEvent();
    static void OnShownEvent();
    static void OnErrorEvent(const Type& type);
    static void OnAcceptedEvent(const Type& type);
    static void OnRevokedEvent(const Type& type);
    static void OnUnknownEvent();
};
