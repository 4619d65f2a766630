/*
 * Compares the configured ratios with the screen's once, at the start, and again only when
 * UpdateAspectRatio is called.
 */
#include "foundation/AspectRatioVariations.h"

#include <cmath>
#include <cstddef>

#include "platform/system/Application.h"

void AspectRatioVariations::Start() { UpdateAspectRatio(); }

void AspectRatioVariations::UpdateAspectRatio() {
    if (Configs.empty() || engine::Screen::height() <= 0) return;
    const float screenRatio =
        static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    std::size_t nearest = 0;
    // The strict comparison lets the earlier entry win a tie. A 1.78 screen with panels for 1.33
    // and 2 picks the second, 0.22 away against 0.45.
    for (std::size_t i = 1; i < Configs.size(); ++i)
        if (std::abs(Configs[i].aspectRatio - screenRatio) <
            std::abs(Configs[nearest].aspectRatio - screenRatio))
            nearest = i;
    for (std::size_t i = 0; i < Configs.size(); ++i) {
        engine::GameObject* panel = Configs[i].panel.Get();
        const bool show = i == nearest;
        if (panel && panel->activeSelf() != show) panel->SetActive(show);
    }
}
