/*
 * Loads a package of asset bundles through a chain of coroutines, then opens the next scene. Start
 * claims the shared instance and fixes the package address; LoadingSequence waits for LoadPackage
 * and logs an exception from it, so a failed load still leads on to the scene. LoadPackage reads
 * the info file first, because version and checksum go into the load call and size into the speed
 * and time figures. Unless the package is cached, ProgressLoop and Timer run beside the load,
 * sharing currentLoadingTime.
 */
#include "sdk/CustomResourcesManagerAssetBundles.h"

#include <fmt/format.h>

#include <climits>
#include <cmath>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RunState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/net/WebRequest.h"
#include "platform/resources/BundleCache.h"
#include "platform/system/Application.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/PackageInfo.h"

namespace CustomCode {

namespace {
// Rounds to `digits` decimals, halves to even.
double Rounded(double value, int digits) {
    // With the default rounding mode nearbyint sends ties to the even neighbour: 1.25 at one digit
    // becomes 12.5, then 12, then 1.2.
    const double scale = std::pow(10.0, digits);
    return std::nearbyint(value * scale) / scale;
}

// Joins path parts with "/", leaving out empty ones.
std::string Combine(std::string path, const std::string& part) {
    if (part.empty()) return path;
    if (path.empty()) return part;
    return path.back() == '/' ? path + part : path + "/" + part;
}

const VQLogger& Logger() { return CustomResourcesManager::S().vqLogger; }
}  // namespace

CustomResourcesManagerAssetBundles::Statics& CustomResourcesManagerAssetBundles::S() {
    return engine::PerRun<Statics>();
}

std::string CustomResourcesManagerAssetBundles::GetPlatform() {
    if (engine::Application::isEditor()) return "";
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::OSXPlayer:
            return "OSX";
        case engine::RuntimePlatform::WindowsPlayer:
            return "Windows";
        case engine::RuntimePlatform::IPhonePlayer:
            return "iOS";
        case engine::RuntimePlatform::Android:
            return "Android";
        case engine::RuntimePlatform::LinuxPlayer:
            return "Linux";
        default:
            return "";
    }
}

std::string CustomResourcesManagerAssetBundles::StreamingAssetsPathPrefix() {
    if (engine::Application::isEditor()) return "file://";
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::OSXPlayer:
        case engine::RuntimePlatform::IPhonePlayer:
            return "file://";
        default:
            return "";
    }
}

std::string CustomResourcesManagerAssetBundles::GetAssetBundlePath(bool isForEditor) {
    const std::string path =
        Combine(Combine(engine::Application::streamingAssetsPath(), ASSETBUNDLES_FOLDER_NAME), GetPlatform());
    return isForEditor ? path : StreamingAssetsPathPrefix() + path;
}

const char* CustomResourcesManagerAssetBundles::UnitName(SizeUnit unit) {
    switch (unit) {
        case SizeUnit::B:
            return "B";
        case SizeUnit::KB:
            return "KB";
        case SizeUnit::MB:
            return "MB";
        case SizeUnit::GB:
            return "GB";
    }
    return "";
}

void CustomResourcesManagerAssetBundles::CalculateSize() {
    // Expects bytes, with sizeUnit at B. 5,242,880 passes twice: 5120 KB, then 5 MB, where the
    // quotient is below 1024 and the loop ends. Sizes under 1024 bytes are left unrounded.
    while (size / 1024 >= 1) {
        if (sizeUnit != SizeUnit::GB) sizeUnit = static_cast<SizeUnit>(static_cast<int>(sizeUnit) + 1);
        const double quotient = size / 1024;
        size = Rounded(quotient, 2);
        // The unrounded quotient decides: 1,048,575 bytes stay 1024 KB.
        if (quotient / 1024 < 1 || sizeUnit == SizeUnit::GB) break;
    }
}

double CustomResourcesManagerAssetBundles::SizeInMegabytes() const {
    return size * std::pow(1024.0, static_cast<int>(sizeUnit) - static_cast<int>(SizeUnit::MB));
}

void CustomResourcesManagerAssetBundles::CalcLoadingSpeed(float progress) {
    auto& event = S().loadingSpeed;
    if (!event.HasHandlers()) return;
    const float T = currentLoadingTime * static_cast<float>(packagesCount);
    // The label names MB/s or KB/s, so the size is taken in MB whatever its display unit.
    const double megabytes = SizeInMegabytes();
    // The rounded value picks the unit: 1.04 MB/s rounds to 1, which is not above 1, and shows as
    // 1040 KB/s. The KB figure counts 1000 to the MB.
    const double v = Rounded(megabytes * progress / T, 1);
    const std::string text = v > 1 ? fmt::format("{} MB/s", v)
                                   : fmt::format("{} KB/s", Rounded(megabytes * 1000 * progress / T, 1));
    event.Raise(text);
}

void CustomResourcesManagerAssetBundles::CalcLoadingTime(float progress) {
    auto& event = S().loadingTime;
    if (!event.HasHandlers()) return;
    const float T = currentLoadingTime * static_cast<float>(packagesCount);
    // The unit of size cancels out in remaining / rate, so the display size will do. With size
    // 100, progress 0.25 and T 5, 75 remain at 5 per second, which shows 00:15.
    const double remaining = size * (1.0f - progress / static_cast<float>(packagesCount));
    const double rate = size * progress / T;
    // Nothing loaded yet (a rate of 0), or a time that is not finite or beyond 32 bits, shows 00:00.
    std::string text = "00:00";
    const double seconds = rate != 0 ? std::nearbyint(remaining / rate) : NAN;
    // The range test has to come before the cast, as converting a double that does not fit an int
    // is undefined.
    if (std::isfinite(seconds) && seconds >= INT_MIN && seconds <= INT_MAX) {
        const int s = static_cast<int>(seconds);
        // Minutes are not carried into hours, so 3700 seconds show 61:40. Negative times, which
        // progress above packagesCount would give, show 00:00.
        text = fmt::format("{:02}:{:02}", s <= -60 ? 0 : s / 60, s % 60 < 0 ? 0 : s % 60);
    }
    event.Raise(text);
}

void CustomResourcesManagerAssetBundles::Start() {
    auto& s = S();
    // A second instance removes its whole game object and returns before it touches the shared
    // address or starts a load.
    if (s.Instance) {
        engine::Destroy(&gameObject());
        return;
    }
    s.Instance = this;
    if (engine::Application::isEditor()) engine::BundleCache::ClearCache();
    s.outputPath = GetAssetBundlePath(false);
    StartCoroutine(LoadingSequence());
}

// Clearing www ends ProgressLoop at its next test; LoadPackage holds its own copy of the pointer,
// so the load object stays alive while that waits.
void CustomResourcesManagerAssetBundles::OnDisable() { www = nullptr; }

engine::Routine CustomResourcesManagerAssetBundles::LoadingSequence() {
    try {
        co_await LoadPackage();
    } catch (const std::exception& e) {
        Logger().LogException(e);
    }
    // Whatever happened above, the configured scene opens.
    engine::SceneManager::LoadScene(S().nextSceneName);
    engine::Destroy(this);
}

engine::Routine CustomResourcesManagerAssetBundles::LoadPackage() {
    auto info = engine::WebRequest::Get(Combine(S().outputPath, INFO_FILE_NAME));
    info->Send();
    co_await engine::Wait(info);
    // A failed info request does not stop the load: size 0, version 1 and checksum 0 stay in force
    // and the package is still requested.
    if (info->Result() != engine::WebRequestResult::Success)
        Logger().LogError(info->Error());
    else
        ReadInfo(info->Text());
    Logger().Log(fmt::format("AssetBundle size: {} {}, version: {}", size, UnitName(sizeUnit), version));

    const std::string packagePath = Combine(S().outputPath, PACKAGE_NAME);
    CheckCache(packagePath);
    // Clearing comes before the load starts, since afterwards it could hit the new package as
    // well. A failed cache check also leads here, as isCached then keeps its false.
    if (!isCached) engine::BundleCache::ClearCache();
    www = engine::BundleLoad::LoadFromCacheOrDownload(packagePath, version, checksum);
    // www is set by now, which ProgressLoop tests on entry. A cached package starts neither
    // coroutine and so raises no progress, speed or time event.
    if (!isCached) {
        StartCoroutine(ProgressLoop());
        StartCoroutine(Timer());
    }
    const auto load = www;
    co_await engine::Wait(load);
    ReportLoad(*load);
}

void CustomResourcesManagerAssetBundles::ReadInfo(const std::string& text) {
    // Built outside the per-key try: an exception here ends LoadPackage and is logged in
    // LoadingSequence, without the package being requested.
    const PackageInfo info(text);
    auto read = [&](const char* key, auto store) {
        // Each key has its own try, so a missing version does not keep checksum from being read,
        // and the field concerned keeps its default.
        try {
            store(info.At(key));
        } catch (const std::exception& e) {
            Logger().LogError(fmt::format("Key '{}' not found at info.json!\n{}", key, e.what()));
        }
    };
    read("size", [this](const engine::JsonValue& v) { size = PackageInfo::Decimal(v); });
    CalculateSize();
    read("version", [this](const engine::JsonValue& v) { version = PackageInfo::Whole<int>(v); });
    read("checksum", [this](const engine::JsonValue& v) { checksum = PackageInfo::Whole<std::uint32_t>(v); });
}

void CustomResourcesManagerAssetBundles::CheckCache(const std::string& packagePath) {
    try {
        isCached = engine::BundleCache::IsCached(packagePath);
    } catch (const std::exception& e) {
        engine::Debug::LogError(e.what());
        Logger().LogError(std::string("AssetBundle loading error!\n") + e.what());
    }
}

void CustomResourcesManagerAssetBundles::ReportLoad(const engine::BundleLoad& load) {
    if (!load.error().empty()) {
        Logger().LogError(load.error());
        return;
    }
    const auto scenes = load.assetBundle()->GetAllScenePaths();
    if (scenes.empty()) {
        Logger().LogError("AssetBundle is empty!");
        return;
    }
    std::string text = "AssetBundle successfully cached: \n";
    for (const auto& path : scenes) {
        // The last path part is listed with its slash: Assets/Scenes/Main.unity becomes
        // /Main.unity.
        const auto slash = path.rfind('/');
        text += (slash == std::string::npos ? path : path.substr(slash)) + "\n";
    }
    Logger().Log(text);
}

engine::Routine CustomResourcesManagerAssetBundles::ProgressLoop() {
    while (www) {
        const float progress = www->Progress();
        S().loadingProgress.Raise(progress);
        CalcLoadingSpeed(progress);
        CalcLoadingTime(progress);
        co_await engine::NextFrame();
    }
}

engine::Routine CustomResourcesManagerAssetBundles::Timer() {
    while (true) {
        // Counts 0.01, 1.01, 2.01 and so on, stepping before each wait, so the time is exact only
        // to about a second. The loop has no exit of its own.
        currentLoadingTime += 1;
        co_await engine::Seconds(1);
    }
}

}  // namespace CustomCode
