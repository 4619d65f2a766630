#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of a game object, relative to its parent. World values are
// composed on demand from the chain of parents and kept until this transform or a parent changes,
// so that reading them again costs a walk up the chain, not the composition.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) { Touch(); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        Touch();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        Touch();
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        Touch();
    }
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const { return parent_ ? Composed().position : localPosition_; }
    void SetPosition(const Vector3& p);
    Quaternion rotation() const { return parent_ ? Composed().rotation : localRotation_; }
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const { return parent_ ? Composed().scale : localScale_; }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return rotation().Inverse() * world; }
    Vector3 TransformVector(const Vector3& local) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& euler, Space relativeTo = Space::Self);
    // The same with the turn made already, for a turn that repeats.
    void Rotate(const Quaternion& turn, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::Up());

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as the engine's re-parenting does.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& other) const;
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    void DetachChildren();

    // For caches of world poses: every change of a local pose or of the parent stamps the
    // transform with the next tick of one process-wide clock (a new transform counts as changed).
    static std::uint64_t ChangeClock() { return changeClock_; }
    // Whether the world pose (or scale) may have changed after `tick`: the transform or one of
    // its parents was stamped later.
    bool ChangedSince(std::uint64_t tick) const {
        for (const Transform* t = this; t; t = t->parent_)
            if (t->changeStamp_ > tick) return true;
        return false;
    }

private:
    friend class GameObject;
    friend class World;
    void RemoveChild(Transform* child);
    void Touch() { changeStamp_ = ++changeClock_; }

    struct WorldPose {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // The world pose of a transform with a parent, composed again when it may have changed.
    const WorldPose& Composed() const {
        if (composedAt_ == 0 || ChangedSince(composedAt_)) Compose();
        return world_;
    }
    void Compose() const;

    static inline std::uint64_t changeClock_ = 0;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};
    std::uint64_t changeStamp_ = 0;
    mutable WorldPose world_;
    mutable std::uint64_t composedAt_ = 0;  // the change clock when world_ was composed; 0: never
};

}  // namespace engine
