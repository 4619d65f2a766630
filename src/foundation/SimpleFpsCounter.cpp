/*
 * Start fixes the pixel rectangle and style once, then a coroutine rewrites the label at intervals
 * while OnGUI draws whatever text is current. A resize after Start does not move the label.
 */
#include "foundation/SimpleFpsCounter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/system/Application.h"

void SimpleFpsCounter::Start() {
    const auto side = static_cast<float>(std::min(engine::Screen::width(), engine::Screen::height()));
    // On a 1920 by 1080 screen the side is 1080, so a width of 0.25 becomes 270 pixels.
    rect_ = {InfoRect.x * side, InfoRect.y * side, InfoRect.width * side, InfoRect.height * side};
    style_ = engine::GUI::skin().label;
    style_.fontSize = 32;
    style_.fontStyle = engine::FontStyle::Bold;
    StartCoroutine(Refresh());
}

engine::Routine SimpleFpsCounter::Refresh() {
    for (;;) {
        // Any scale other than 1 counts as paused, slow motion included.
        if (engine::Time::timeScale() == 1) {
            co_await engine::Seconds(RefreshRate);
            Sample();
        } else {
            label_ = "Pause";
        }
        co_await engine::Seconds(RefreshRate);
    }
}

void SimpleFpsCounter::Sample() {
    const float frameTime = engine::Time::deltaTime();
    if (!(frameTime > 0)) return;  // no frame to measure: a rate would be infinite
    // A single frame is measured, not an average: 0.02 s gives 50. The first sample sets both
    // extremes.
    count_ = static_cast<int>(std::lround(1.0f / frameTime));
    min_ = std::min(min_, count_);
    max_ = std::max(max_, count_);
    label_ = fmt::format("FPS: {} ({}-{})", count_, min_, max_);
}

void SimpleFpsCounter::OnGUI() {
    engine::GUI::SetDepth(Depth);
    engine::GUI::Label(rect_, label_, style_);
}
