#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Transform.h"

namespace engine {

// The phases a component class takes part in, known from which callbacks it overrides.
enum Phase : std::uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4, kOnGUI = 8 };

template <class T>
constexpr std::uint8_t PhasesOf() {
    std::uint8_t p = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) p |= kUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) p |= kFixedUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) p |= kLateUpdate;
    if (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) p |= kOnGUI;
    return p;
}

// A named object in a scene: tag, layer, active flag, transform and components.
class GameObject : public Object {
public:
    // A new active object in the active scene (or under `parent`).
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name);
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag);
    // A view, so that a literal makes no string on each call.
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Handle of the scene the object belongs to (its root's scene).
    int sceneHandle() const;
    bool destroyed() const { return destroyed_; }

    template <class T>
    T* AddComponent() {
        static_assert(alignof(T) <= alignof(std::max_align_t), "component memory is not over-aligned");
        auto component = std::make_unique<T>();
        T* raw = component.get();
        Attach(std::move(component), PhasesOf<T>(), ComponentTypes::IdOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyed_ && ComponentTypes::IsA<T>(*c)) return ComponentTypes::Cast<T>(c.get());
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyed_ && ComponentTypes::IsA<T>(*c)) out.push_back(ComponentTypes::Cast<T>(c.get()));
        return out;
    }
    // Searches this object and then its descendants, depth first; inactive ones only on request.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy())
            if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().template GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().template GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Lookups over the live objects of every loaded scene.
    static GameObject* Find(std::string_view nameOrPath);  // active objects only
    static GameObject* FindWithTag(const std::string& tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag);

    ~GameObject() override;

private:
    friend class World;
    friend class Transform;
    friend class ComponentsByType;
    friend class ObjectDirectory;
    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (includeInactive || activeInHierarchy())
            for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : transform_.children())
            child->gameObject().template CollectInChildren<T>(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component, std::uint8_t phases, std::uint32_t typeId);
    void OnParentChanged();

    std::uint64_t order_ = 0;  // creation order in the run
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    int sceneHandle_ = 0;
    bool wasActiveInHierarchy_ = true;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
