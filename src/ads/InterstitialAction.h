/*
 * Names the two requests a button can make of its window.
 */
#pragma once

namespace ZevaZoz::InterstitialManager {

enum class InterstitialAction { Open = 0, Close = 1 };

}  // namespace ZevaZoz::InterstitialManager
