#pragma once
#include <string>

namespace ZevaZoz::InterstitialManager {

// A placement key and whether that placement may ask for a window.
struct InterstitialKey {
    std::string key;
    bool isShowing = false;
};

}  // namespace ZevaZoz::InterstitialManager
