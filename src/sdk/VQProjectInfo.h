/*
 * Carries the project settings to callers as plain values, with the holder's unset banner position
 * and quality settings already replaced by empty ones.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "sdk/VQProjectInfoInside.h"

namespace VQConfigsParser {

// A copy of the project configuration; only the scene list is shared with the holder.
struct VQProjectInfo {
    using CustomQualitySetting = VQConfigsParser::CustomQualitySetting;

    std::vector<std::string> availableLanguages;
    std::vector<std::string> resolutions;
    std::string bannerMethod;
    banPos bannerPosition;
    std::string orientation;
    std::vector<CustomQualitySetting> customQualitySettings;
    bool disableAutoInterstitial = false;
    bool crossAd = false;
    bool advertisingAtTheStart = false;
    float startScreenOpacity = 0;
    // Unset when the file gives no text for it, which differs from an empty text.
    std::optional<std::string> enableVQLoggerConsole;
    std::string customCodeDebug;
    std::vector<std::string> debugModeForPlugins;
    int interstitialDelay = 0;
    // May be null; changes made through it reach the holder too.
    SceneNameList autoInterstitialScenes;
    bool eventConsole = false;
    bool _loaded = false;
};

}  // namespace VQConfigsParser
