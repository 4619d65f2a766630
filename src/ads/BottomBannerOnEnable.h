#pragma once

namespace ZevaZoz::InterstitialManager {

// What a screen wants of the bottom banner while it is shown.
enum class BottomBannerOnEnable { Show = 0, Hide = 1 };

}  // namespace ZevaZoz::InterstitialManager
