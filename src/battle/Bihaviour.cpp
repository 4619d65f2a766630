/*
 * Picks the next idle from the last pick, which is remembered across animators, so one animator's
 * choice limits the next one's.
 */
#include "battle/Bihaviour.h"

#include "platform/anim/Animator.h"
#include "platform/core/RunState.h"
#include "platform/math/Random.h"

namespace {
constexpr int kDraws = 100;
constexpr int kRestAbove = 50;  // draws above it: 0
constexpr int kRareBelow = 16;  // draws below it: 2
}  // namespace

Bihaviour::Statics& Bihaviour::S() { return engine::PerRun<Statics>(); }

int Bihaviour::NextState(int last) {
    if (last != 0) return 0;
    // Draws 0 to 15 give 2, 16 to 50 give 1 and 51 to 99 give 0.
    const int r = engine::Random::Range(0, kDraws);
    if (r > kRestAbove) return 0;
    return r < kRareBelow ? 2 : 1;
}

void Bihaviour::OnStateExit(engine::Animator& animator) {
    const int next = NextState(S().lastState);
    animator.SetInteger("state", next);
    S().lastState = next;
}
