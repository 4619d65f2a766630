/*
 * Each fixed step copies the shared wind, measures the heading against it, moves the arrows, turns
 * the strip and tints the background. The arrows form a ring: iter modulo their number picks the
 * one to launch and fade in, and the one after it, next to be launched, fades out meanwhile.
 */
#include "battle/WindDirectionShow.h"

#include "battle/WindContorller.h"
#include "platform/math/Mathf.h"

namespace {
// The 60 units from the launch point to the centre take about 400 steps, or some seven launches.
constexpr float kArrowGlide = 0.15f;  // per step, toward the strip's centre
// The launching step resets count without adding to it, so a launch comes on every 57th step.
constexpr int kLaunchSteps = 56;      // steps counted between two launches
constexpr engine::Vector3 kLaunchPoint{0, 0.1f, 60};
// Alpha is not clamped here: 57 steps add 3.99 and the fade-out later takes the same away, so an
// arrow drops below 1 only in its last 15 steps.
constexpr float kArrowFade = 0.07f;   // alpha per step
constexpr float kLitBelow = 35;       // degrees off the wind where the background follows
// Lies below kLitBelow so that between 34 and 35 degrees the blend, clamped at 0, can reach full
// transparency before the tint stops following.
constexpr float kClearFrom = 34;      // degrees off the wind where it is transparent

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
    t = engine::Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void WindDirectionShow::Start() {
    sprArrows.clear();
    for (const auto& arrow : tArrows) {
        engine::GameObject* object = arrow.Get();
        // A missing arrow still gets an empty entry, which keeps both lists on the same index.
        sprArrows.emplace_back(object ? object->GetComponent<engine::SpriteRenderer>() : nullptr);
    }
    if (engine::GameObject* back = tWindBack.Get()) sprWindBack = back->GetComponentInChildren<engine::SpriteRenderer>();
}

void WindDirectionShow::FixedUpdate() {
    const engine::Transform* parent = transform().parent();
    ShowWind(parent ? *parent : transform());
}

void WindDirectionShow::ShowWind(const engine::Transform& heading) {
    vectWind = WindContorller::S().VectWind;
    angleForw = engine::Vector3::Angle(heading.forward(), vectWind);
    MoveArrows();
    // Forward points to where the wind comes from, and the arrows glide from local z 60 back to 0,
    // against it.
    transform().SetForward(vectWind);  // the arrows travel downwind
    TintBackground();
}

void WindDirectionShow::MoveArrows() {
    // Also guards the modulo in LaunchArrow, which would divide by zero.
    if (tArrows.empty()) return;
    for (const auto& arrow : tArrows)
        if (engine::GameObject* object = arrow.Get()) {
            engine::Transform& t = object->transform();
            t.SetLocalPosition(engine::Vector3::MoveTowards(t.localPosition(), engine::Vector3::Zero(), kArrowGlide));
        }
    if (count >= kLaunchSteps)
        LaunchArrow();
    else
        ++count;
    // Before the first launch div and divNext are both 0, so the two changes cancel out.
    AddArrowAlpha(div, kArrowFade);
    AddArrowAlpha(divNext, -kArrowFade);
}

void WindDirectionShow::LaunchArrow() {
    const int n = static_cast<int>(tArrows.size());
    div = iter % n;
    if (engine::GameObject* arrow = tArrows[static_cast<std::size_t>(div)].Get())
        arrow->transform().SetLocalPosition(kLaunchPoint);
    ++iter;
    // With 3 arrows and iter at 4, arrow 1 is launched and arrow 2 starts to fade out.
    divNext = iter % n;
    count = 0;
    if (engine::SpriteRenderer* sprite = ArrowSprite(div)) sprite->color = {1, 1, 1, 0};
}

void WindDirectionShow::AddArrowAlpha(int index, float delta) {
    if (engine::SpriteRenderer* sprite = ArrowSprite(index)) sprite->color.a += delta;
}

engine::SpriteRenderer* WindDirectionShow::ArrowSprite(int index) const {
    return index < static_cast<int>(sprArrows.size()) ? sprArrows[static_cast<std::size_t>(index)].Get() : nullptr;
}

// Past the lit range the background keeps its last colour and rotation.
void WindDirectionShow::TintBackground() {
    if (angleForw >= kLitBelow) return;
    if (engine::SpriteRenderer* back = sprWindBack.Get())
        back->color = Lerp(colWinBackEmpty, colWinBackFull, 1 - angleForw / kClearFrom);
    // Needs the strip already turned to the wind, so ShowWind calls this after SetForward.
    if (engine::GameObject* back = tWindBack.Get()) back->transform().SetLocalRotation(transform().localRotation());
}
