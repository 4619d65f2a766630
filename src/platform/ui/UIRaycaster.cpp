/*
 * Finds the object under a screen point by searching a cached back-to-front list of rectangles
 * from its end. Refresh rebuilds that list when the world's lookup epoch has changed, while
 * rectangles, clips and enabled states are read anew at each Hit. The first object that contains
 * the point, is not clipped there and catches fingers wins.
 */
#include "platform/ui/UIRaycaster.h"

#include <algorithm>

#include "platform/core/World.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/WidgetOrder.h"
#include "platform/ui/Widgets.h"

namespace engine {

namespace {

// Adds a parent before its children and siblings in order, which is the drawing order. An inactive
// object leaves out its whole subtree.
void CollectRects(GameObject& object, std::vector<Ref<RectTransform>>& out) {
    if (!object.activeSelf()) return;
    if (auto* rect = object.GetComponent<RectTransform>()) out.emplace_back(rect);
    for (Transform* child : object.transform().children()) CollectRects(child->gameObject(), out);
}

bool SeenThrough(const GameObject& object) {
    // One enabled group with blocksRaycasts off is enough, at any level; a nearer group that
    // blocks does not undo it.
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (const auto* group = t->gameObject().GetComponent<CanvasGroup>();
            group && group->isActiveAndEnabled() && !group->blocksRaycasts)
            return true;
    return false;
}

// The object draws graphics of its own and has switched every one of them off (or made it no
// raycast target): nothing of it shows to be hit, whatever it holds besides.
bool GraphicsAllOff(const GameObject& object) {
    const std::vector<Graphic*> graphics = object.GetComponents<Graphic>();
    // The empty check matters because none_of is true for an empty list, which would make objects
    // without graphics impossible to hit.
    return !graphics.empty() && std::none_of(graphics.begin(), graphics.end(), [](const Graphic* graphic) {
        return graphic->isActiveAndEnabled() && graphic->raycastTarget;
    });
}

}  // namespace

bool UIRaycaster::CatchesFingers(const GameObject& object) {
    // Must come first, or a button with its image switched off would still be caught by the checks
    // below.
    if (GraphicsAllOff(object)) return false;
    if (const auto* image = object.GetComponent<Image>();
        image && image->isActiveAndEnabled() && image->raycastTarget)
        return true;
    if (const auto* selectable = object.GetComponent<Selectable>();
        selectable && selectable->IsInteractable())
        return true;
    if (const auto* events = object.GetComponent<PointerEvents>(); events && events->isActiveAndEnabled())
        return true;
    return !PointerHandlers::DragHandlersOf(object).empty();
}

void UIRaycaster::Refresh() {
    World& world = World::Get();
    // The epoch is unset at first, so the first call builds the list.
    if (epoch_ == world.lookupEpoch()) return;
    epoch_ = world.lookupEpoch();
    backToFront_.clear();
    WidgetOrder::Roots(roots_);
    for (GameObject* root : roots_) CollectRects(*root, backToFront_);
}

GameObject* UIRaycaster::Hit(Vector2 screenPoint) {
    Refresh();
    for (auto it = backToFront_.rbegin(); it != backToFront_.rend(); ++it) {
        RectTransform* rect = it->Get();
        if (!rect || !rect->gameObject().activeInHierarchy() || !rect->ShownRectangle().Contains(screenPoint))
            continue;
        GameObject& object = rect->gameObject();
        if (const auto clip = RectClip::ClipOf(object); clip && !clip->Contains(screenPoint)) continue;
        // An object that fails here does not block: the search goes on to what lies behind it.
        if (CatchesFingers(object) && !SeenThrough(object)) return &object;
    }
    return nullptr;
}

}  // namespace engine
