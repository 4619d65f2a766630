#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/resources/BundleLoad.h"

namespace CustomCode {

// Loads the optional asset-bundle package of the streaming assets, reports progress, speed and
// time left for a loading screen, then opens its configured scene and removes itself. The
// start-up host adds it to its own object when asset bundles are enabled.
class CustomResourcesManagerAssetBundles : public engine::Component {
public:
    enum class SizeUnit { B = 0, KB = 1, MB = 2, GB = 3 };

    static constexpr const char* ASSETBUNDLES_FOLDER_NAME = "AssetBundles";
    static constexpr const char* INFO_FILE_NAME = "info.json";
    static constexpr const char* PACKAGE_NAME = "package";

    struct Statics {
        engine::Ref<CustomResourcesManagerAssetBundles> Instance;
        std::string outputPath;     // the package folder's address
        std::string nextSceneName;  // opened at the end; written by the host's settings push
        engine::Event<float> loadingProgress;
        engine::Event<const std::string&> loadingSpeed;
        engine::Event<const std::string&> loadingTime;
    };
    static Statics& S();

    // The streaming assets' "AssetBundles" folder of this platform; with the platform's address
    // prefix unless `isForEditor`.
    static std::string GetAssetBundlePath(bool isForEditor);
    // The platform's folder name: "" in the editor and on platforms without one.
    static std::string GetPlatform();
    static std::string StreamingAssetsPathPrefix();
    static const char* UnitName(SizeUnit unit);

    // Brings `size` from bytes to the largest unit it fills, at most GB, to two decimals.
    void CalculateSize();
    // Raise loadingSpeed and loadingTime, when they have subscribers, for this progress.
    void CalcLoadingSpeed(float progress);
    void CalcLoadingTime(float progress);

    std::shared_ptr<engine::BundleLoad> www;  // the current load
    int packagesCount = 1;
    int version = 1;
    std::uint32_t checksum = 0;
    double size = 0;  // in sizeUnit
    SizeUnit sizeUnit = SizeUnit::B;
    float currentLoadingTime = 0.01f;  // seconds; never 0, so no rate divides by zero
    bool isCached = false;

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine LoadingSequence();
    engine::Routine LoadPackage();
    engine::Routine ProgressLoop();
    engine::Routine Timer();
    void ReadInfo(const std::string& text);
    void CheckCache(const std::string& packagePath);
    void ReportLoad(const engine::BundleLoad& load);
    double SizeInMegabytes() const;
};

}  // namespace CustomCode
