/*
 * Builds the whole tree of menu pages once, in the constructor, and opens its root. Each button
 * holds a lambda that runs on a press, so values such as the receiver's name are looked up then
 * and not while the menu is built.
 */
#include "ads/Menu.h"

#include <memory>
#include <string>

#include "ads/Ad.h"
#include "ads/FB.h"
#include "ads/NativeBridge.h"
#include "ads/VK.h"
#include "ads/VQEvents.h"

namespace VQEvents::UI {

namespace {

// Called from inside the button lambdas, so a change of currentHolonName also reaches buttons that
// already exist.
const std::string& Receiver() { return VQEvents::S().currentHolonName; }

}  // namespace

Menu::Menu() { InitMenuFolder(); }

// Pages are built from the leaves up, because a page takes its list of children when it is made.
void Menu::InitMenuFolder() {
    // The listener buttons of one ad kind; their captions end in a blank.
    auto listeners = [](const std::string& kind) {
        // The kind is captured by value: the buttons outlive this call and the string its
        // parameter refers to.
        return std::vector<MenuFolder::Ptr>{
            Action("Add\nListener ", [kind] { NativeBridge::AddAdListener(Receiver(), kind); }),
            Action("Remove\nListener ", [kind] { NativeBridge::RemoveAdListener(Receiver(), kind); })};
    };
    auto social = Page("Social API", {back,
                                      Action("FB API",
                                             [] {
                                                 // Each press fills a fresh local profile and hands
                                                 // it over with SetNativeSDK last, after the fields
                                                 // are set.
                                                 FB profile;
                                                 profile.SetBirthday("10/02/2000");
                                                 profile.gender = "male";
                                                 profile.maritalStatus = "single";
                                                 profile.SetNativeSDK();
                                             }),
                                      Action("VK API", [] {
                                          VK profile;
                                          // The sample date is written with dots and the day
                                          // first, unlike the slashes of the FB sample.
                                          profile.SetBirthday("20.02.1990");
                                          profile.gender = "female";
                                          profile.maritalStatus = "actively searching";
                                          profile.SetNativeSDK();
                                      })});
    auto banner = listeners("banner");
    // The listener buttons come first out of the helper, so back is put in front of them; the page
    // then reads back, Add, Remove, and the buttons appended below.
    banner.insert(banner.begin(), back);
    banner.push_back(Action("Get\nWidth", [] { Ad::Banner::GetBannerWidth(); }));
    banner.push_back(Action("Get\nHeight", [] { Ad::Banner::GetBannerHeight(); }));
    banner.push_back(Action("Show\nBanner", [] { Ad::Banner::SetBannerVisible(true); }));
    banner.push_back(Action("Hide\nBanner", [] { Ad::Banner::SetBannerVisible(false); }));
    auto interstitial = listeners("interstitial");
    interstitial.insert(interstitial.begin(), back);
    interstitial.push_back(Action("Is Ready", [] { Ad::Interstitial::IsReady(); }));
    interstitial.push_back(Action("Show ", [] { Ad::Interstitial::Show(); }));
    interstitial.push_back(
        Action("Time After\nInterstitial ", [] { Ad::Interstitial::TimeAfterInterstitial(); }));
    auto rewarded = listeners("rewardedVideo");
    rewarded.insert(rewarded.begin(), back);
    rewarded.push_back(Action("Show ", [] {
        // Show is called only when IsReady answers true; otherwise the press ends with that
        // question.
        if (Ad::RewardedVideo::IsReady()) Ad::RewardedVideo::Show();
    }));
    // The answer is dropped, so this button serves only to make the call.
    rewarded.push_back(Action("Is Ready", [] { Ad::RewardedVideo::IsReady(); }));

    // The three button lists are moved into their pages here and must not be used afterwards.
    auto adApi = Page(
        "AD API", {back,
                   Action("Disable\nAds",
                          [] {
                              if (Ad::Banner::IsAdDisabled())
                                  VQEvents::S().vqLogger.Log("Ad is already disabled");
                              else
                                  Ad::Banner::DisableAd();
                          }),
                   Action("Enable\nCross", [] { Ad::EnableCross(false); }), Page("Banner", std::move(banner)),
                   Page("Interstitial", std::move(interstitial)), Page("Rewarded", std::move(rewarded))});
    Open(std::make_shared<MenuFolder>("Main", std::vector<MenuFolder::Ptr>{social, adApi}));
}

}  // namespace VQEvents::UI
