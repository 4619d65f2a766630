/*
 * Keeps a tree of transforms in which the local pose is stored and the world pose is derived from
 * the parent's. World setters convert their value into the parent's space, store it as local and
 * call Touch, and Compose rebuilds the cached world pose. SetParent keeps the parent pointer and
 * the parent's child list in step, and tells the owner once both are settled.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {

namespace {
Vector3 Divide(const Vector3& v, const Vector3& s) {
    // An axis scaled to 0 cannot be inverted; it yields 0 rather than infinity or NaN.
    auto safe = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}
}  // namespace

// Needs a parent. With an unrotated parent at x = 10 and scale 2, a local x of 1 gives a world x
// of 12.
void Transform::Compose() const {
    const Vector3 parentScale = parent_->lossyScale();
    const Quaternion parentRotation = parent_->rotation();
    world_.position = parent_->position() + parentRotation * Vector3::Scale(parentScale, localPosition_);
    world_.rotation = parentRotation * localRotation_;
    world_.scale = Vector3::Scale(parentScale, localScale_);
    composedAt_ = changeClock_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

void Transform::SetRotation(const Quaternion& q) {
    // Normalized so that rounding errors do not build up over repeated turns.
    localRotation_ = parent_ ? (parent_->rotation().Inverse() * q).Normalized() : q;
    Touch();
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes TransformPoint in reverse order: move, rotation, then scale. With the parent above,
    // 12 becomes (12 - 10) / 2 = 1.
    return Divide(rotation().Inverse() * (world - position()), lossyScale());
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return rotation() * Vector3::Scale(lossyScale(), local);
}

void Transform::Translate(const Vector3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& euler, Space relativeTo) {
    Rotate(Quaternion::Euler(euler), relativeTo);
}

void Transform::Rotate(const Quaternion& q, Space relativeTo) {
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation((localRotation_ * q).Normalized());
    else
        SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    const Vector3 worldAxis = relativeTo == Space::Self ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    const Quaternion q = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + q * (position() - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    const Vector3 dir = worldPosition - position();
    // A target at the object's own position gives no direction, so the rotation is left alone.
    if (dir.SqrMagnitude() > 0) SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_ || newParent == this) return;
    if (newParent && newParent->IsChildOf(*this)) return;  // would make a cycle
    // The world pose is read before relinking; afterwards the same local values would mean another
    // place.
    const Vector3 p = position();
    const Quaternion r = rotation();
    const Vector3 s = lossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = newParent;
    // Needed even when the local values stay, as the new parent alone changes the world pose.
    Touch();
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(p);
        SetRotation(r);
        SetLocalScale(parent_ ? Divide(s, parent_->lossyScale()) : s);
    }
    owner_.OnParentChanged();
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? children_[static_cast<std::size_t>(index)] : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject().name() != head) continue;
        if (slash == std::string_view::npos) return c;
        // Siblings may share a name, so a failed search below one goes on to the next: "a/b" finds
        // b under a second a.
        if (Transform* found = c->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Counts a transform as its own child, since the walk starts at itself.
bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetAsLastSibling() {
    if (!parent_) return;
    parent_->RemoveChild(this);
    parent_->children_.push_back(this);
    owner_.OnParentChanged();  // it now draws, and catches fingers, over its siblings
}

// SetParent removes each child from this list, so the loop takes the last one until none is left
// instead of iterating.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr);
}

// Keeps the order of the others and leaves the child's parent_ as it is; the caller has to set
// that.
void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

}  // namespace engine
