/*
 * Hands changes of name, tag, active flag and components to the World, and works out the active
 * state and the scene by walking up the transform's parents. Lookups take their candidates from
 * the World by name or tag, then drop destroyed and inactive ones.
 */
#include "platform/core/GameObject.h"

#include "platform/core/World.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first: they may still look at their object while being freed.
    components_.clear();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return World::Get().CreateObject(std::move(name), parent);
}

// One ancestor switched off makes the whole branch below it inactive, whatever the flags of the
// objects in it.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) { World::Get().SetActive(*this, active); }

void GameObject::SetName(std::string name) { World::Get().Rename(*this, std::move(name)); }

void GameObject::SetTag(std::string tag) { World::Get().Retag(*this, std::move(tag)); }

int GameObject::sceneHandle() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    // The root's handle decides; a child's own sceneHandle_ is not consulted.
    return t->gameObject().sceneHandle_;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases, std::uint32_t typeId) {
    World::Get().Attach(*this, std::move(component), phases, typeId);
}

void GameObject::OnParentChanged() { World::Get().OnParentChanged(*this); }

namespace {
bool PathMatches(const GameObject& o, std::string_view path) {
    // "a/b/c" names the object c whose parent is b whose parent is a; "/a" must be a root.
    const Transform* t = &o.transform();
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    // Matches from the last part upward. For "/a/b" the leading slash is cut and `rooted` set; "b"
    // is compared with the object, then "a" with its parent, which must itself have no parent.
    while (true) {
        const auto slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        // `t` runs out when the path has more parts than the object has levels above and including
        // it.
        if (!t || t->gameObject().name() != last) return false;
        if (slash == std::string_view::npos) return !rooted || t->parent() == nullptr;
        path = path.substr(0, slash);
        t = t->parent();
    }
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // Only objects named as the path's last part can match it.
    const auto slash = nameOrPath.rfind('/');
    // For "a/b" this is "b"; without a slash it is the whole text.
    const std::string_view name = slash == std::string_view::npos ? nameOrPath : nameOrPath.substr(slash + 1);
    for (GameObject* o : World::Get().ObjectsNamed(name))
        if (!o->destroyed_ && o->activeInHierarchy() && PathMatches(*o, nameOrPath)) return o;
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    for (GameObject* o : World::Get().ObjectsTagged(tag))
        if (!o->destroyed_ && o->activeInHierarchy()) return o;
    return nullptr;
}

// The result is the caller's own list, so creating or retagging objects while going through it
// does not disturb it.
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : World::Get().ObjectsTagged(tag))
        if (!o->destroyed_ && o->activeInHierarchy()) out.push_back(o);
    return out;
}

}  // namespace engine
