/*
 * Puts together the battle's touch controls from two helpers: Widget makes an anchored image, and
 * PressableButton adds a button and press feedback to one. The builders then attach the battle
 * components that give each control its work. Pointer events reach those components through
 * listeners that capture a Ref to them.
 */
#include "scenes/BattleCanvas.h"

#include <string>

#include "battle/ButtonEventControl.h"
#include "battle/ButtonFirePush.h"
#include "battle/ButtonFireStatus.h"
#include "battle/ButtonMoveStop.h"
#include "battle/MoveButtonsController.h"
#include "battle/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"

namespace scenes {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

GameObject* Widget(const std::string& name, GameObject& parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const std::string& sprite) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    // With both anchors on one point the widget does not stretch with its parent, so sizeDelta is
    // its actual size.
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    object->AddComponent<engine::Image>()->sprite = sprite;
    return object;
}

GameObject* PressableButton(const std::string& name, GameObject& parent, Vector2 position,
                            const std::string& sprite) {
    // Positions count from the lower right corner, so x is negative to come into the screen:
    // {-220, 200} is 220 left and 200 up.
    GameObject* object = Widget(name, parent, kLowerRight, position, {220, 220}, sprite);
    object->AddComponent<engine::Button>();
    Ref<ButtonEventControl> feedback = object->AddComponent<ButtonEventControl>();
    // While held, the 220 wide button shows at 198.
    feedback->pressedScale = {0.9f, 0.9f, 1};
    auto* pointer = object->AddComponent<engine::PointerEvents>();
    pointer->onPointerDown.AddListener([feedback] { feedback->OnPress(); });
    pointer->onPointerUp.AddListener([feedback] { feedback->OnRelease(); });
    return object;
}

void BuildSteeringWheel(GameObject& canvas) {
    GameObject* wheel = Widget("Wheel", canvas, kLowerLeft, {260, 260}, {360, 360}, "steering_wheel");
    Ref<SteeringWheel> steering = wheel->AddComponent<SteeringWheel>();
    auto* pointer = wheel->AddComponent<engine::PointerEvents>();
    pointer->onPointerDown.AddListener([steering] { steering->Press(); });
    pointer->onPointerUp.AddListener([steering] { steering->Release(); });
}

namespace {

// Sail and anchor share one place; the controller shows one of them at a time.
void BuildSailButtons(GameObject& canvas) {
    GameObject* sail = PressableButton("Sail", canvas, {-220, 200}, "button_sail");
    sail->AddComponent<ButtonMoveStop>();
    GameObject* anchor = PressableButton("Anchor", canvas, {-220, 200}, "button_anchor");
    anchor->AddComponent<ButtonMoveStop>();
    // The controller sits on the canvas, not on either button, so hiding a button does not switch
    // it off.
    auto* swap = canvas.AddComponent<MoveButtonsController>();
    swap->buttonSail = sail;
    swap->buttonAnchor = anchor;
}

// The fire button's own image fills round as the guns reload; its first child is the backing.
void BuildFireButton(GameObject& canvas) {
    // It stands 280 above the sail and anchor; at a height of 220 that leaves a gap of 60.
    GameObject* fire = PressableButton("Fire", canvas, {-220, 480}, "button_fire");
    // Relies on the Image that Widget added; without one this would dereference null.
    fire->GetComponent<engine::Image>()->fillMethod = engine::ImageFillMethod::Radial360;
    // Centred on the button and of the same size, so it lines up with the image that fills. Keep
    // it the first child if more are added.
    Widget("Back", *fire, {0.5f, 0.5f}, {0, 0}, {220, 220}, "button_fire_back");
    fire->AddComponent<ButtonFireStatus>();
    fire->AddComponent<ButtonFirePush>();
}

}  // namespace

GameObject* BuildBattleCanvas() {
    GameObject* canvas = ScreenCanvas("Canvas");
    BuildSteeringWheel(*canvas);
    BuildSailButtons(*canvas);
    BuildFireButton(*canvas);
    return canvas;
}

}  // namespace scenes
