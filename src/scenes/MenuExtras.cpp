#include "scenes/MenuExtras.h"

#include "foundation/AspectRatioVariations.h"
#include "foundation/BlinkTextBehaviour.h"
#include "foundation/CanvasResolutionFixer.h"
#include "foundation/FixIphoneX.h"
#include "foundation/iPhoneXFixer.h"
#include "scenes/HelpWidgets.h"
#include "scenes/SceneWidgets.h"
#include "shell/ControlAnimation.h"

namespace scenes {

namespace {

using engine::GameObject;

struct Frame {
    const char* name;
    const char* sprite;
    float aspectRatio;
};
constexpr Frame kFrames[] = {{"Frame4x3", "frame_4x3", 4.0f / 3.0f},
                             {"Frame16x9", "frame_16x9", 16.0f / 9.0f},
                             {"Frame19x9", "frame_19x9", 2.165f}};

}  // namespace

// A background frame per screen shape; the one nearest the screen's shows, stretched over the
// whole screen. The widest is the notched phones' frame.
void BuildMenuFrames(GameObject& canvas) {
    GameObject* frames = Area("Frames", canvas, {0, 0}, {0, 0});
    FillParent(*frames);
    auto* variations = frames->AddComponent<AspectRatioVariations>();
    engine::RectTransform* notched = nullptr;
    for (const Frame& f : kFrames) {
        GameObject* panel = Area(f.name, *frames, {0, 0}, {0, 0});
        FillParent(*panel);
        auto* image = panel->AddComponent<engine::Image>();
        image->sprite = f.sprite;
        image->raycastTarget = false;
        variations->Configs.push_back({panel, f.aspectRatio});
        notched = panel->GetComponent<engine::RectTransform>();
    }
    auto* fix = notched->gameObject().AddComponent<FixIphoneX>();
    fix->rectTransform = notched;
    fix->typeFix.compression.isActive = true;
    canvas.AddComponent<iPhoneXFixer>()->rect = notched;
    canvas.AddComponent<CanvasResolutionFixer>()->targetResolution = {1920, 1080};
}

namespace {

// The coins flash when a payment is refused.
void BuildWalletBlink(GameObject& canvas) {
    engine::Transform* amount = canvas.transform().Find("Money/Amount");
    if (!amount) return;
    amount->parent()->gameObject().AddComponent<BlinkTextBehaviour>()->textMoney =
        amount->gameObject().GetComponent<engine::Text>();
}

// Play breathes: a little larger and back, for ever, even while the game is paused.
void BuildPlayPulse(GameObject& play) {
    ControlType pulse;
    pulse.leanType = ControlType::LeanType::scale;
    pulse.easeType = engine::Ease::InOutSine;
    pulse.scale = {1.08f, 1.08f};
    pulse.timer = 0.8f;
    pulse.timeOut = 0.4f;
    pulse.LoopAnim = true;
    play.AddComponent<ControlAnimation>()->controlType = {pulse};
}

}  // namespace

void BuildMenuExtras(GameObject& canvas, GameObject& play, const engine::Ref<NMenu>& menu) {
    BuildWalletBlink(canvas);
    BuildPlayPulse(play);
    BuildHelp(canvas, menu);
}

}  // namespace scenes
