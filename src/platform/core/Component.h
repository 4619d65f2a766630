#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/ComponentMemory.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

using RoutineId = std::uint64_t;

// Base of every behaviour. Override only the callbacks you use: the engine keeps one list per
// phase and calls a component only in the phases its class overrides.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Defined in GameObject.h: include it where this is called.
    template <class T>
    T* GetComponent() const;

    // Timed sequences owned by this component: killed when it is disabled or destroyed.
    // The routine runs at once up to its first wait.
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    void StopAllCoroutines();

    // Delayed and repeating calls on scaled time; cancelled when the component is destroyed.
    void Invoke(std::function<void()> call, float delay);
    void InvokeRepeating(std::function<void()> call, float delay, float rate);
    void CancelInvoke();
    bool IsInvoking() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnGUI() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    static void* operator new(std::size_t size) { return ComponentMemory::Allocate(size); }
    static void operator delete(void* p, std::size_t size) noexcept { ComponentMemory::Free(p, size); }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class ComponentTypes;
    friend class ComponentsByType;

    // One word beside the object's index, so that a component takes 24 bytes and a phase pass
    // over many reads few cache lines. The attach order is kept by the world.
    std::uint32_t typeId_ : 16 = 0;
    std::uint32_t phases_ : 4 = 0;
    std::uint32_t enabled_ : 1 = 1;
    std::uint32_t awoken_ : 1 = 0;
    std::uint32_t started_ : 1 = 0;
    std::uint32_t live_ : 1 = 0;  // between OnEnable and OnDisable
    std::uint32_t destroyed_ : 1 = 0;
    std::uint32_t listed_ : 1 = 0;  // in its phase lists: live and started
    GameObject* owner_ = nullptr;
};

}  // namespace engine
