/*
 * Holds the constant table that tells the bridge, for each operation, which Java method to call,
 * with which JNI descriptor, and what to log. Of finds a row by using the operation's value as an
 * index, so the order of the rows is part of the contract and is checked at compile time. A row
 * without javaMethod makes AndroidBridge skip the Java call, yet its debug line is still handed
 * on. The descriptor does double work: JNI uses it to find the method, and AndroidBridge reads its
 * return type to choose the kind of call.
 */
#include "ads/BridgeOperation.h"

#include <array>

namespace VQEvents {

namespace {

using G = LineGroup;
// Used by the rows that have an answerMethod. The operation supplies the first String, the
// receiver's name, and CallJava appends the answer's message name as the second. A row with this
// descriptor but no answerMethod would have to get both strings from its operation, or the
// argument list would not match the signature.
constexpr const char* kString2Void = "(Ljava/lang/String;Ljava/lang/String;)V";
// Here both Strings come from the operation itself, the {0} and {1} of the listener rows' debug
// lines. Nothing is appended, since those rows name no answerMethod.
constexpr const char* kString2Bool = "(Ljava/lang/String;Ljava/lang/String;)Z";
// With "V" there is no value to read back, so success shows only in Answer::reached.
constexpr const char* kVoid = "()V";
// With no arguments, the result is the first value of the debug line, hence {0} in "IsAdDisabled:
// {0}". The setInterstitialDelay row takes an int, so its result moves on to {1}.
constexpr const char* kBool = "()Z";
// A failed call answers 0, which the caller can't tell from a real 0.
constexpr const char* kInt = "()I";
// CallJava has no test for this return type: whatever is not "V", "Z" or "I" is called as a String
// method. A row with another return type, such as "J", needs a branch of its own there first.
constexpr const char* kString = "()Ljava/lang/String;";

// One row a line or two: a table reads better than one field a line.
// clang-format off
constexpr std::array<BridgeOperation, static_cast<std::size_t>(BridgeOp::Count)> kOperations{{
    {.op = BridgeOp::NewSceneEvent, .javaMethod = "newScene", .descriptor = kVoid, .line = "NewSceneEvent",
     .androidLine = "NewScene. From: com.velto.events.Event.newScene", .androidFollowUp = "Type: Boolean"},
    {.op = BridgeOp::PauseSceneEvent, .javaMethod = "pauseScene", .descriptor = kVoid, .line = "PauseSceneEvent"},
    {.op = BridgeOp::ResumeSceneEvent, .javaMethod = "resumeScene", .descriptor = kVoid, .line = "ResumeSceneEvent"},
    {.op = BridgeOp::ApplicationInactiveEvent, .javaMethod = "applicationInactive", .descriptor = kVoid,
     .line = "ApplicationInactiveEvent"},
    {.op = BridgeOp::OrientationChangeEvent, .line = "OrientationChangeEvent. orientation: {0}",
     .showsOrientation = true},
    {.op = BridgeOp::AddAdListener, .javaMethod = "addAdListener", .descriptor = kString2Bool,
     .line = "AddAdListener. holonName: {0}; bannerType: {1}", .beforeCall = "TRYING TO ADD LISTENER",
     .onFailure = "EXCEPTION AT ADD LISTENER"},
    {.op = BridgeOp::RemoveAdListener, .javaMethod = "removeAdListener", .descriptor = kString2Bool,
     .line = "RemoveAdListener. holonName: {0}; bannerType: {1}"},
    {.op = BridgeOp::EnableCross, .javaMethod = "enableCross", .descriptor = kString2Void,
     .answerMethod = "onCrossClicked", .line = "EnableCross. holonName: {0}"},
    {.op = BridgeOp::IsAdDisabled, .javaMethod = "isAdDisabled", .descriptor = kBool, .line = "IsAdDisabled: {0}"},
    {.op = BridgeOp::DisableAd, .javaMethod = "disableAd", .descriptor = kString2Void,
     .answerMethod = "AdDisabledMessageHandler", .line = "DisableAd. holonName: {0}"},
    {.op = BridgeOp::EnableAd, .javaMethod = "enableAd", .descriptor = kString2Void,
     .answerMethod = "AdEnabledMessageHandler", .line = "EnableAd. holonName: {0}"},
    {.op = BridgeOp::SetBannerVisible, .javaMethod = "setBannerVisible", .descriptor = "(Z)V",
     .line = "SetBannerVisible to {0}"},
    {.op = BridgeOp::SetInterstitialListener, .javaMethod = "setInterstitialListener",
     .descriptor = "(Ljava/lang/String;)Z", .line = "SetInterstitialListener. holonName: {0}"},
    {.op = BridgeOp::RemoveInterstitialListener, .javaMethod = "removeInterstitialListener", .descriptor = kVoid,
     .line = "RemoveInterstitialListener"},
    {.op = BridgeOp::IsInterstitialReady, .javaMethod = "isInterstitialReady", .descriptor = kBool,
     .line = "IsInterstitialReady: {0}"},
    {.op = BridgeOp::ShowInterstitial, .javaMethod = "showInterstitial", .descriptor = kVoid,
     .line = "ShowInterstitial"},
    {.op = BridgeOp::setInterstitialDelay, .javaMethod = "setInterstitialDelay", .descriptor = "(I)Z",
     .line = "setInterstitialDelay: {1}"},
    {.op = BridgeOp::getCurrentInterstitialDelay, .javaMethod = "getCurrentInterstitialDelay", .descriptor = kInt,
     .line = "getCurrentInterstitialDelay: {0}"},
    {.op = BridgeOp::TimeAfterInterstitial, .javaMethod = "timeAfterInterstitial", .descriptor = kInt,
     .line = "TimeAfterInterstitial: {0}"},
    {.op = BridgeOp::ShowRewardedVideo, .javaMethod = "showRewardedVideo", .descriptor = kVoid,
     .line = "ShowRewardedVideo"},
    {.op = BridgeOp::IsRewardedVideoReady, .javaMethod = "isRewardedVideoReady", .descriptor = kBool,
     .line = "IsRewardedVideoReady: {0}"},
    {.op = BridgeOp::IsCommercialReady, .javaMethod = "isCommercialInterstitialReady", .descriptor = kBool,
     .line = "IS_COMMERCIAL_READY: {0}"},
    {.op = BridgeOp::GetBannerWidth, .javaMethod = "getBannerWidth", .descriptor = kInt, .line = "GetBannerWidth"},
    {.op = BridgeOp::GetBannerHeight, .javaMethod = "getBannerHeight", .descriptor = kInt, .line = "GetBannerHeight"},
    {.op = BridgeOp::ShowPolicyContent, .javaMethod = "showPolicyContent", .descriptor = kVoid,
     .line = "ShowPolicyContent"},
    {.op = BridgeOp::ShowRegisterPolicyContent, .javaMethod = "showRegisterPolicyContent", .descriptor = kVoid,
     .line = "ShowRegisterPolicyContent"},
    {.op = BridgeOp::GetPrivacyUrl, .javaMethod = "getPrivacyUrl", .descriptor = kString, .line = "GetPrivacyUrl"},
    {.op = BridgeOp::GetEulaUrl, .javaMethod = "getEulaUrl", .descriptor = kString, .line = "GetEulaUrl"},
    {.op = BridgeOp::GetTosUrl, .javaMethod = "getTosUrl", .descriptor = kString, .line = "GetTosUrl"},
    {.op = BridgeOp::GetRegisterText, .javaMethod = "getRegisterText", .descriptor = kString,
     .line = "GetRegisterText"},
    {.op = BridgeOp::IsPolicyReady, .javaMethod = "isPolicyReady", .descriptor = kBool, .line = "IsPolicyReady: {0}"},
    {.op = BridgeOp::StartGDPR, .line = "StartGDPR", .group = G::Consent},
    {.op = BridgeOp::IsPolicyShown, .line = "IsPolicyShown", .group = G::ConsentStatus},
    {.op = BridgeOp::IsBasePolicyRequired, .line = "IsBasePolicyRequired", .group = G::ConsentStatus},
    {.op = BridgeOp::IsRegisterPolicyRequired, .line = "IsRegisterPolicyRequired", .group = G::ConsentStatus},
    {.op = BridgeOp::IsBasePolicyAccepted, .line = "IsBasePolicyAccepted", .group = G::ConsentStatus},
    {.op = BridgeOp::IsRegisterPolicyAccepted, .line = "IsRegisterPolicyAccepted", .group = G::ConsentStatus},
    {.op = BridgeOp::IsRegisterPolicyRevoked, .line = "IsRegisterPolicyRevoked", .group = G::ConsentStatus},
    {.op = BridgeOp::GetPolicyError, .line = "GetPolicyError", .group = G::ConsentStatus},
    {.op = BridgeOp::CheckInternetAccess, .javaMethod = "checkInternetAccess", .descriptor = "(Ljava/lang/String;)V",
     .line = "CheckInternetAccess", .group = G::Connectivity},
    {.op = BridgeOp::StartInternetChecking, .javaMethod = "startInternetChecking",
     .descriptor = "(Ljava/lang/String;I)V", .line = "StartInternetChecking", .group = G::Connectivity},
    {.op = BridgeOp::StopInternetChecking, .javaMethod = "stopInternetChecking", .descriptor = kVoid,
     .line = "StopInternetChecking", .group = G::Connectivity},
    {.op = BridgeOp::GetSocialNetworks, .javaMethod = "getSocialNetworks", .descriptor = kString,
     .line = "GetSocialNetworks"},
    {.op = BridgeOp::Share, .javaMethod = "share", .descriptor = "(Ljava/lang/String;Ljava/util/HashMap;)V",
     .line = "Share", .needsClassHandle = true},
}};
// clang-format on

// Every row sits at its operation's position.
constexpr bool RowsInSlotOrder() {
    // Compares each row's op with its index. With the Pause and Resume rows swapped, index 1 would
    // hold the operation of value 2 and the check would return false. A row left out at the end is
    // caught too: the array's size comes from BridgeOp::Count, so the unfilled last element has op
    // 0, which differs from its index.
    for (std::size_t i = 0; i < kOperations.size(); ++i)
        if (static_cast<std::size_t>(kOperations[i].op) != i) return false;
    return true;
}
// Stops the build when an operation is added, removed or moved without the same change to the
// table. Without it, Of would quietly return a neighbour's row, and the bridge would call the
// wrong Java method.
static_assert(RowsInSlotOrder(), "one row per bridge operation, in slot order");

}  // namespace

// A plain index with no range check, so op must be a real operation and not Count. The row is a
// compile-time constant that lives as long as the program, so callers may keep the reference.
// Of(BridgeOp::OrientationChangeEvent), for example, gives the row at index 4, which has no Java
// method and only a line to log.
const BridgeOperation& BridgeOperation::Of(BridgeOp op) { return kOperations[static_cast<std::size_t>(op)]; }

}  // namespace VQEvents
