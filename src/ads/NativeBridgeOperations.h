#pragma once
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace VQEvents {

// What Share passes on: text keys to text values, in enumeration order.
using ShareParameters = std::vector<std::pair<std::string, std::string>>;

// The operations of the native advertising SDK's bridge, in the order of the interface's slots:
// X(name, result, parameters, arguments). The interface, the static dispatcher and every bridge
// are generated from this list; what each operation calls and logs is in BridgeOperation.
// GetSocialNetworks is listed through Y: the dispatcher answers it with a list of its own.
// clang-format off
#define VQ_NATIVE_BRIDGE_OPERATIONS(X, Y)                                                          \
    X(NewSceneEvent, void, (), ())                                                                 \
    X(PauseSceneEvent, void, (), ())                                                               \
    X(ResumeSceneEvent, void, (), ())                                                              \
    X(ApplicationInactiveEvent, void, (), ())                                                      \
    X(OrientationChangeEvent, void, (), ())                                                        \
    X(AddAdListener, void, (const std::string& receiver, const std::string& type), (receiver, type)) \
    X(RemoveAdListener, void, (const std::string& receiver, const std::string& type), (receiver, type)) \
    X(EnableCross, void, (const std::string& receiver), (receiver))                                \
    X(IsAdDisabled, bool, (), ())                                                                  \
    X(DisableAd, bool, (const std::string& receiver), (receiver))                                  \
    X(EnableAd, void, (const std::string& receiver), (receiver))                                   \
    X(SetBannerVisible, void, (bool visible), (visible))                                           \
    X(SetInterstitialListener, bool, (const std::string& receiver), (receiver))                    \
    X(RemoveInterstitialListener, void, (), ())                                                    \
    X(IsInterstitialReady, bool, (), ())                                                           \
    X(ShowInterstitial, void, (), ())                                                              \
    X(setInterstitialDelay, bool, (int seconds), (seconds))                                        \
    X(getCurrentInterstitialDelay, int, (), ())                                                    \
    X(TimeAfterInterstitial, int, (), ())                                                          \
    X(ShowRewardedVideo, void, (), ())                                                             \
    X(IsRewardedVideoReady, bool, (), ())                                                          \
    X(IsCommercialReady, bool, (), ())                                                             \
    X(GetBannerWidth, int, (), ())                                                                 \
    X(GetBannerHeight, int, (), ())                                                                \
    X(ShowPolicyContent, void, (), ())                                                             \
    X(ShowRegisterPolicyContent, void, (), ())                                                     \
    X(GetPrivacyUrl, std::string, (), ())                                                          \
    X(GetEulaUrl, std::string, (), ())                                                             \
    X(GetTosUrl, std::string, (), ())                                                              \
    X(GetRegisterText, std::string, (), ())                                                        \
    X(IsPolicyReady, bool, (), ())                                                                 \
    X(StartGDPR, void, (), ())                                                                     \
    X(IsPolicyShown, bool, (), ())                                                                 \
    X(IsBasePolicyRequired, bool, (), ())                                                          \
    X(IsRegisterPolicyRequired, bool, (), ())                                                      \
    X(IsBasePolicyAccepted, bool, (), ())                                                          \
    X(IsRegisterPolicyAccepted, bool, (), ())                                                      \
    X(IsRegisterPolicyRevoked, bool, (), ())                                                       \
    X(GetPolicyError, std::string, (), ())                                                         \
    X(CheckInternetAccess, void, (const std::string& url), (url))                                  \
    X(StartInternetChecking, void, (const std::string& url, int interval), (url, interval))        \
    X(StopInternetChecking, void, (), ())                                                          \
    Y(GetSocialNetworks, std::string, (), ())                                                      \
    X(Share, void, (const std::string& network, const ShareParameters& parameters), (network, parameters))
// clang-format on

// One enumerator per operation, in slot order.
enum class BridgeOp : std::size_t {
#define VQ_BRIDGE_ENUMERATOR(name, ...) name,
    VQ_NATIVE_BRIDGE_OPERATIONS(VQ_BRIDGE_ENUMERATOR, VQ_BRIDGE_ENUMERATOR)
#undef VQ_BRIDGE_ENUMERATOR
        Count
};

}  // namespace VQEvents
