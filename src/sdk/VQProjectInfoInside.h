/*
 * Holds the names of the project file's JSON keys together with the values read from it.
 * ParseProjectInfo looks each value up by its key, fills the single object returned by Get and
 * sets _loaded last; GetVQProjectInfo then copies most of it out for callers. Values read before
 * _loaded is true are just the initial ones below.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace VQConfigsParser {

struct CustomQualitySetting {
    int ram = 0;
    int qualityLevel = 0;
    int masterTextureLimit = 0;
    bool operator==(const CustomQualitySetting&) const = default;
};

struct banPos {
    std::string x;
    std::string y;
};

// A list of scene names that several holders share as one object (null: no list).
using SceneNameList = std::shared_ptr<std::vector<std::string>>;

// The values of "vq_project.txt" for the whole run; written only by the configuration reader.
struct VQProjectInfoInside {
    static constexpr const char* VQ_PROJECT_FILE_NAME = "vq_project.txt";
    static constexpr const char* PROJECT_INFO_KEY = "project_info";
    // From here to the resolutions key, the names are looked up inside the project_info object or
    // in objects nested in it.
    static constexpr const char* AVAILABLE_LANGUAGES_KEY = "available_languages";
    static constexpr const char* QUALITY_SETTINGS_KEY = "quality_settings";
    static constexpr const char* RAM_KEY = "ram";
    static constexpr const char* QUALITY_LEVEL_KEY = "quality_level";
    static constexpr const char* MASTER_TEXTURE_LIMIT_KEY = "master_texture_limit";
    static constexpr const char* BANNER_METHOD_KEY = "banner_method";
    static constexpr const char* BANNER_POSITION_KEY = "banner_position";
    static constexpr const char* ORIENTATION_KEY = "orientation";
    static constexpr const char* RESOLUTION_KEY = "resolutions";
    // From here on, the keys are looked up at the top level of the file, beside project_info.
    static constexpr const char* DISABLE_AUTO_INTERSTITIAL_KEY = "disable_auto_interstitial";
    static constexpr const char* CROSS_AD_KEY = "cross_ad";
    static constexpr const char* APP_ID = "app_id";
    static constexpr const char* BALANCER_APP_ID = "balancer_app_id";
    static constexpr const char* OFFERS_APP_ID = "offers_app_id";
    static constexpr const char* AD_AT_THE_START_KEY = "advertising_at_the_start";
    static constexpr const char* START_SCREEN_OPACITY_KEY = "start_screen_opacity";
    static constexpr const char* ENABLE_VQLOGGER_CONSOLE_KEY = "enable_vqlogger_console";
    static constexpr const char* CUSTOM_CODE_DEBUG_KEY = "custom_code_debug";
    static constexpr const char* DEBUG_MODE_FOR_PLUGINS_KEY = "debug_mode_for_plugins";
    static constexpr const char* INTERSTITIAL_DELAY_KEY = "interstitial_delay";
    static constexpr const char* AUTO_INTERSTITIAL_SCENES_KEY = "auto_interstitial_scenes";
    // Spelled with a hyphen, unlike the other keys; it must match the file exactly or the switch
    // stays false.
    static constexpr const char* EVENT_CONSOLE = "event-console";

    std::vector<std::string> availableLanguages;
    // Unset when the file has no quality_settings list; an empty list in the file gives a set but
    // empty vector.
    std::optional<std::vector<CustomQualitySetting>> customQualitySettings;
    std::string bannerMethod;
    std::optional<banPos> bannerPosition;
    std::string orientation;
    std::vector<std::string> resolutions;
    bool disableAutoInterstitial = false;
    bool crossAd = false;
    int app_id = 0;
    int balancer_app_id = 0;
    int offers_app_id = 0;
    // The initial values here are not the defaults for missing keys: the parse then stores true
    // here, 0.95 for the opacity and 60 for the delay.
    bool advertisingAtTheStart = false;
    float startScreenOpacity = 0;
    std::optional<std::string> enableVQLoggerConsole;
    std::string customCodeDebug;
    std::vector<std::string> debugModeForPlugins;
    int interstitialDelay = 0;
    SceneNameList autoInterstitialScenes;
    bool eventConsole = false;
    bool _loaded = false;

    static VQProjectInfoInside& Get();
};

}  // namespace VQConfigsParser
