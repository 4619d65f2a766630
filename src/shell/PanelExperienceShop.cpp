/*
 * Fills the experience panel once, in Start, from the saved values, taking level 1 and experience
 * 0 when none are stored.
 */
#include "shell/PanelExperienceShop.h"

#include <string>

#include "battle/ScoreResult.h"
#include "foundation/KeystashHelper.h"
#include "platform/math/Mathf.h"

namespace {
constexpr float kBarExperience = 1000;
}  // namespace

void PanelExperienceShop::Start() {
    const int level = KeystashHelper::GetInt(ScoreResult::LEVEL, 1);
    const int experience = KeystashHelper::GetInt(ScoreResult::EXPERIENCE, 0);
    // Only the bar is clamped: 1500 experience fills it completely while the text reads "1500/1000
    // xp".
    if (imScale)
        imScale->fillAmount = engine::Mathf::Clamp01(static_cast<float>(experience) / kBarExperience);
    if (textLevel) textLevel->text = std::to_string(level);
    if (textExp) textExp->text = std::to_string(experience) + "/1000 xp";
}
