#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace engine {

static_assert(sizeof(Component) <= 24, "a phase pass reads 24 bytes of engine state per component");

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) { World::Get().SetEnabled(*this, enabled); }

bool Component::isActiveAndEnabled() const { return enabled_ && live_; }

RoutineId Component::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(*this, std::move(routine), false);
}

void Component::StopCoroutine(RoutineId id) { World::Get().StopRoutine(id); }

void Component::StopAllCoroutines() { World::Get().StopRoutines(*this, World::Routines::Coroutines); }

namespace {
Routine DelayedCall(std::function<void()> call, float delay, float rate, bool repeat) {
    co_await Seconds(delay);
    call();
    while (repeat) {
        if (rate > 0)
            co_await Seconds(rate);
        else
            co_await NextFrame();
        call();
    }
}
}  // namespace

void Component::Invoke(std::function<void()> call, float delay) {
    World::Get().StartRoutine(*this, DelayedCall(std::move(call), delay, 0, false), true);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float rate) {
    World::Get().StartRoutine(*this, DelayedCall(std::move(call), delay, rate, true), true);
}

void Component::CancelInvoke() { World::Get().StopRoutines(*this, World::Routines::Invokes); }

bool Component::IsInvoking() const { return World::Get().HasInvokes(*this); }

}  // namespace engine
