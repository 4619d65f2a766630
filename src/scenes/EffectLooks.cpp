/*
 * Adds the model to an effect's object, then looks the mesh up in a table to choose between a
 * burst and a flicker.
 */
#include "scenes/EffectLooks.h"

#include "scenes/EffectBurst.h"
#include "scenes/EffectFlicker.h"
#include "scenes/Models.h"

namespace scenes {

namespace {
struct Look {
    const char* mesh;
    float burstSeconds;  // 0: a lasting effect, which flickers
    float flickerRate;   // a second
};
// Each row sets one of the two numbers and leaves the other 0. Smoke at 0.6 a second takes about
// 1.7 seconds for one swell.
constexpr Look kLooks[] = {
    {models::kShotFlash, 0.35f, 0}, {models::kHitBurst, 0.6f, 0}, {models::kSinkingBlast, 2.5f, 0},
    {models::kDeckFire, 0, 3},      {models::kSmoke, 0, 0.6f},
};
}  // namespace

void AddEffectLook(engine::GameObject& effect, const std::string& mesh) {
    AddModel(effect, mesh);
    // A mesh that matches no row still gets its model but keeps a constant size.
    for (const Look& look : kLooks) {
        if (mesh != look.mesh) continue;
        if (look.burstSeconds > 0)
            effect.AddComponent<EffectBurst>()->duration = look.burstSeconds;
        else
            effect.AddComponent<EffectFlicker>()->rate = look.flickerRate;
    }
}

}  // namespace scenes
