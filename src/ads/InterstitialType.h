#pragma once

namespace ZevaZoz::InterstitialManager {

// A label of a window item: a window that plays an ad or an offer window. The scheduler treats
// both alike.
enum class InterstitialType { Ad = 0, Offer = 1 };

}  // namespace ZevaZoz::InterstitialManager
