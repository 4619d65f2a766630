/*
 * Runs each coin's flight as its own coroutine and the icon's pulse as a small state kept by
 * Update. CreateCoin places a clone over the world position and starts Fly, which moves it under
 * the end point, lifts it, flies it in and destroys it. Fly then calls Pulse, which enlarges the
 * icon and sets state_, and Update shrinks the icon back. Start must have read the end point's
 * scale first, as both the flight and the shrink aim at it.
 */
#include "shell/MoneyAnimator.h"

#include "platform/core/World.h"

namespace {
engine::Vector2 Xy(const engine::Vector3& v) { return {v.x, v.y}; }
engine::Vector3 WithXy(engine::Vector3 v, engine::Vector2 xy) { return {xy.x, xy.y, v.z}; }

constexpr float kGrowStep = 0.06f;
constexpr float kFlyStep = 0.01f;
constexpr float kRise = 2;
constexpr int kRiseFrames = 30;
constexpr float kPulse = 1.1f;
constexpr float kShrinkStep = 0.03f;
}  // namespace

void MoneyAnimator::Start() { vScaleEndPoint_ = Xy(rectEndPoin->transform().localScale()); }

void MoneyAnimator::Update() {
    if (state_ != 1) return;
    engine::Transform& icon = rectImCoin->transform();
    const engine::Vector2 scale = Xy(icon.localScale());
    // The shrink ends on exact equality, which relies on MoveTowards landing on its target rather
    // than stepping past it.
    if (scale == vScaleEndPoint_)
        state_ = 0;
    else
        icon.SetLocalScale(
            WithXy(icon.localScale(), engine::Vector2::MoveTowards(scale, vScaleEndPoint_, kShrinkStep)));
}

void MoneyAnimator::CreateCoin(const engine::Vector3& worldPosition, std::function<void()> onArrived) {
    engine::GameObject* coin = engine::Instantiate(objPrefImMoney, &rectParent->transform());
    auto* rect = coin->GetComponent<engine::RectTransform>();
    if (!rect) rect = coin->AddComponent<engine::RectTransform>();
    // The viewport point across rectParent's rectangle as the screen shows it, whatever the
    // coin's anchors and the UI root's scale.
    const engine::Vector3 viewport = cam->WorldToViewportPoint(worldPosition);
    const engine::RectTransform::ScreenRect area = rectParent->ScreenRectangle();
    const engine::Vector2 size = area.max - area.min;
    rect->anchoredPosition =
        rect->AnchoredPositionAt(area.min + engine::Vector2{viewport.x * size.x, viewport.y * size.y});
    coin->SetActive(true);
    StartCoroutine(Fly(rect, std::move(onArrived)));
}

engine::Routine MoneyAnimator::Fly(engine::Ref<engine::RectTransform> coin, std::function<void()> onArrived) {
    // It stays where it shows: its offsets are re-expressed against the end point.
    const engine::Vector2 shownAt = coin->ScreenPosition();
    coin->transform().SetParent(&rectEndPoin->transform());
    coin->anchoredPosition = coin->AnchoredPositionAt(shownAt);

    // Grow to twice the size while rising, then rise a little more.
    const engine::Vector3 startScale = coin->transform().localScale();
    // With a step of 0.06 this runs 17 frames, k from 0 to 0.96, so a coin of scale 1 ends near
    // 1.96 and has risen by 34; the next loop adds 60.
    for (float k = 0; k <= 1; k += kGrowStep) {
        coin->transform().SetLocalScale(engine::Vector3::Lerp(startScale, {2, 2, 2}, k));
        coin->anchoredPosition.y += kRise;
        co_await engine::NextFrame();
        // The coin can be destroyed during any wait, so it is tested after each one; the flight
        // then ends without a pulse and without onArrived.
        if (!coin) co_return;
    }
    for (int frame = 0; frame < kRiseFrames; ++frame) {
        coin->anchoredPosition.y += kRise;
        co_await engine::NextFrame();
        if (!coin) co_return;
    }

    // Fly to the end point's place, shrinking to its scale.
    const engine::Vector2 from = coin->anchoredPosition;
    for (float k = 0; k <= 1; k += kFlyStep) {
        // The end point is read again each frame, so the coin still arrives if the icon moves
        // during the flight.
        coin->anchoredPosition =
            engine::Vector2::Lerp(from, coin->AnchoredPositionAt(rectEndPoin->ScreenPosition()), k);
        engine::Transform& t = coin->transform();
        // The blend starts from the current scale, not the one at take-off, so each frame closes a
        // share k of the gap that is left and the coin nears its final size well before it
        // arrives.
        t.SetLocalScale(
            WithXy(t.localScale(), engine::Vector2::Lerp(Xy(t.localScale()), vScaleEndPoint_, k)));
        co_await engine::NextFrame();
        if (!coin) co_return;
    }

    engine::Destroy(&coin->gameObject());
    Pulse();
    if (onArrived) onArrived();
}

void MoneyAnimator::Pulse() {
    engine::Transform& icon = rectImCoin->transform();
    // Multiplies the scale the icon has now, so coins arriving together add up: 1 becomes 1.1,
    // then 1.21 if no shrink came between.
    icon.SetLocalScale(icon.localScale() * kPulse);
    state_ = 1;
}
