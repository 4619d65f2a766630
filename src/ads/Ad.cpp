#include "ads/Ad.h"

#include "platform/core/RunState.h"

namespace {
struct AdEvents {
    engine::Event<> crossClicked;
    engine::Event<> interstitialReady, interstitialImpression, interstitialClosed;
    engine::Event<> videoReady, videoImpression, videoClosed;
    engine::Event<int> videoSuccess;
};
AdEvents& Events() { return engine::PerRun<AdEvents>(); }
}  // namespace

engine::Event<>& Ad::CrossClicked() { return Events().crossClicked; }
engine::Event<>& Ad::Interstitial::Ready() { return Events().interstitialReady; }
engine::Event<>& Ad::Interstitial::Impression() { return Events().interstitialImpression; }
engine::Event<>& Ad::Interstitial::Closed() { return Events().interstitialClosed; }
engine::Event<>& Ad::RewardedVideo::Ready() { return Events().videoReady; }
engine::Event<>& Ad::RewardedVideo::Impression() { return Events().videoImpression; }
engine::Event<>& Ad::RewardedVideo::Closed() { return Events().videoClosed; }
engine::Event<int>& Ad::RewardedVideo::Success() { return Events().videoSuccess; }
// No native advertising SDK is wired yet: no video is ever ready.
bool Ad::RewardedVideo::IsReady() { return false; }
