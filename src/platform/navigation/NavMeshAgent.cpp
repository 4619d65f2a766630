#include "platform/navigation/NavMeshAgent.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace engine {

namespace {
// Closer than this the agent stands on its destination and has no direction to head for.
constexpr float kOnDestination = 1e-4f;

bool IsFinite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Degrees clockwise from world forward, seen from above.
float YawOf(Vector3 direction) { return Mathf::Atan2(direction.x, direction.z) * Mathf::Rad2Deg; }
}  // namespace

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!enabled() || !gameObject().activeInHierarchy() || !IsFinite(target)) return false;
    destination_ = target;
    hasPath_ = true;
    return true;
}

Vector3 NavMeshAgent::destination() const { return hasPath_ ? destination_ : nextPosition(); }

void NavMeshAgent::ResetPath() { hasPath_ = false; }

float NavMeshAgent::remainingDistance() const { return hasPath_ ? ToDestination().Magnitude() : 0.0f; }

Vector3 NavMeshAgent::nextPosition() const { return updatePosition_ ? transform().position() : position_; }

void NavMeshAgent::SetUpdatePosition(bool update) {
    if (updatePosition_ && !update) position_ = transform().position();
    updatePosition_ = update;
}

void NavMeshAgent::OnEnable() { position_ = transform().position(); }

void NavMeshAgent::OnDisable() { currentSpeed_ = 0.0f; }

void NavMeshAgent::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f) return;
    const Vector3 offset = ToDestination();
    const float distance = hasPath_ ? offset.Magnitude() : 0.0f;
    const bool onTheWay = hasPath_ && distance > kOnDestination;
    if (onTheWay) heading_ = offset / distance;
    if (onTheWay && !isStopped_ && updateRotation_) TurnTowards(heading_, dt);

    currentSpeed_ = Mathf::MoveTowards(currentSpeed_, DesiredSpeed(distance), acceleration_ * dt);
    float step = currentSpeed_ * dt;
    if (hasPath_ && step >= distance) {  // arrives this frame: no running past the destination
        step = distance;
        currentSpeed_ = 0.0f;
    }
    if (step <= 0.0f) return;
    const Vector3 next = nextPosition() + heading_ * step;  // the heading is level: height kept
    if (updatePosition_)
        transform().SetPosition(next);
    else
        position_ = next;
}

Vector3 NavMeshAgent::ToDestination() const {
    const Vector3 offset = destination_ - nextPosition();
    return {offset.x, 0.0f, offset.z};
}

float NavMeshAgent::DesiredSpeed(float distance) const {
    if (!hasPath_ || isStopped_) return 0.0f;
    const float ahead = distance - stoppingDistance_;
    if (ahead <= 0.0f) return 0.0f;
    // Braking at `acceleration` from this speed halts right at the stopping distance.
    return autoBraking_ ? Mathf::Min(speed_, Mathf::Sqrt(2.0f * acceleration_ * ahead)) : speed_;
}

void NavMeshAgent::TurnTowards(Vector3 direction, float dt) {
    Transform& t = transform();
    const float maxTurn = angularSpeed_ * dt;
    const float turn = Mathf::Clamp(Mathf::DeltaAngle(YawOf(t.forward()), YawOf(direction)), -maxTurn, maxTurn);
    // Normalised so that turning frame after frame does not wear the rotation out of unit length.
    if (turn != 0.0f) t.SetRotation((Quaternion::AngleAxis(turn, Vector3::Up()) * t.rotation()).Normalized());
}

}  // namespace engine
