/*
 * Turns the loader's three separate reports into one line of text. While the component is enabled,
 * the subscriptions only store the latest values and raise changed_; LateUpdate then formats them
 * once for the frame, however many arrived.
 */
#include "scenes/BundleLoadingScreen.h"

#include <fmt/format.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "sdk/CustomResourcesManagerAssetBundles.h"

namespace scenes {

using Loader = CustomCode::CustomResourcesManagerAssetBundles;

void BundleLoadingScreen::OnEnable() {
    auto& s = Loader::S();
    progress_ = s.loadingProgress.Subscribe([this](float progress) {
        progressValue_ = progress;
        changed_ = true;
    });
    speed_ = s.loadingSpeed.Subscribe([this](const std::string& text) {
        speedText_ = text;
        changed_ = true;
    });
    time_ = s.loadingTime.Subscribe([this](const std::string& text) {
        timeText_ = text;
        changed_ = true;
    });
}

// The handlers capture `this`, so they must not outlive the enabled component; each connection
// goes back to the event it came from.
void BundleLoadingScreen::OnDisable() {
    auto& s = Loader::S();
    s.loadingProgress.Unsubscribe(progress_);
    s.loadingSpeed.Unsubscribe(speed_);
    s.loadingTime.Unsubscribe(time_);
}

// After the frame's reports, which come together.
void BundleLoadingScreen::LateUpdate() {
    if (!changed_) return;
    changed_ = false;
    const std::string line = fmt::format("Loading the asset bundle: {:.0f}%, {}, {} left",
                                         progressValue_ * 100, speedText_, timeText_);
    // Progress is rounded to whole percents, so 0.251 and 0.254 both read 25%; with speed and time
    // also the same, nothing is rewritten or logged again.
    if (line == lastLine_) return;
    lastLine_ = line;
    if (auto* text = GetComponent<engine::Text>()) text->text = line;
    engine::Debug::Log(line);
}

}  // namespace scenes
