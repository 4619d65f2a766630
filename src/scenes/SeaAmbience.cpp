#include "scenes/SeaAmbience.h"

#include "battle/Bihaviour.h"
#include "battle/EnvaironmentSound.h"
#include "battle/GenTrigger.h"
#include "battle/GullBihaviour.h"
#include "battle/GullController.h"
#include "battle/SmartBasedOn.h"
#include "battle/SplineMove.h"
#include "battle/VisibleInvisibleContrloller.h"
#include "foundation/CustomAudioSource.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/resources/Resources.h"
#include "platform/ui/UIWidget.h"
#include "platform/ui/Widgets.h"
#include "scenes/Models.h"
#include "scenes/SeaPlane.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr float kGullIdleLength = 2;  // seconds of each glide, flap or soar
// The broadside's reach: the detector's firing range (squared distance 150000) along the
// arrow, which turns toward the tracked enemy, at the water line below it.
constexpr float kArcReach = 387;
constexpr int kArcMarks = 20;
constexpr float kLandingRadius = 20;  // round the arch's end: its trigger notices a ball there

// The sea's own component starts the sound and mutes the game around ads; the scene sound beside
// it holds the sea while the battle is paused and follows the sound switch and volume.
void BuildSeaSound() {
    GameObject* object = GameObject::Create("SeaSound");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::Resources::Load<engine::AudioClip>("Ambience/sea");
    source->loop = true;
    source->SetEnabled(false);  // until the ambience starts it
    object->AddComponent<CustomAudioSource>()->MuteOnEnd = false;
    object->AddComponent<EnvaironmentSound>();
}

// A gull glides, flaps and soars in turns while it is in sight. It carries no collider: eight
// moving triggers would about double the physics step of a quiet battle.
engine::Prefab Gull() {
    return {"Gull", [](GameObject& root) {
                auto* body = root.AddComponent<engine::Rigidbody>();
                body->SetUseGravity(false);
                AddModel(root, models::kGull, models::kGullBounds);
                Ref<engine::Animator> animator = root.AddComponent<engine::Animator>();
                animator->stateLength = kGullIdleLength;
                animator->AddBehaviour(std::make_shared<Bihaviour>());
                auto* sight = root.AddComponent<VisibleInvisibleContrloller>();
                sight->eventVisible.AddListener([animator] {
                    if (animator) animator->SetEnabled(true);
                });
                sight->eventInVisible.AddListener([animator] {
                    if (animator) animator->SetEnabled(false);
                });
                root.AddComponent<GullBihaviour>();
            }};
}

void BuildGulls() { GameObject::Create("Gulls")->AddComponent<GullController>()->prefGull = Gull(); }

engine::Prefab ArcMark() {
    return {"ArcMark", [](GameObject& root) { AddModel(root, models::kArcMark); }};
}

void BuildShotArc(GameObject& ship) {
    GameObject* arc = GameObject::Create("ShotArc", &ship.transform());
    auto* spline = arc->AddComponent<SplineMove>();
    spline->start = arc;
    if (engine::Transform* arrow = ship.transform().Find("TargetArrow")) {
        GameObject* end = GameObject::Create("ArcEnd", arrow);
        end->transform().SetLocalPosition({0, -arrow->localPosition().y, kArcReach});
        auto* zone = end->AddComponent<engine::SphereCollider>();
        zone->SetRadius(kLandingRadius);
        zone->SetIsTrigger(true);
        end->AddComponent<GenTrigger>();
        spline->target = end;
    }
    spline->SpheresCount = kArcMarks;
    spline->sphereMoldkit = ArcMark();
    GameObject* fire = GameObject::Find("Canvas/Fire");
    auto* pointer = fire ? fire->GetComponent<engine::PointerEvents>() : nullptr;
    if (!pointer) return;
    Ref<SplineMove> shown = spline;
    pointer->onPointerDown.AddListener([shown] {
        if (shown) shown->ShowPreview();
    });
    pointer->onPointerUp.AddListener([shown] {
        if (shown) shown->HidePreview();
    });
}

// The frame keeps its proportions from the screen height in landscape.
void BuildSprayFrame() {
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) return;
    GameObject* frame = GameObject::Create("SprayFrame", &canvas->transform());
    auto* widget = frame->AddComponent<engine::UIWidget>();
    widget->width = 1920;
    widget->height = 1080;
    widget->aspectRatio = 16.0f / 9.0f;
    frame->AddComponent<SmartBasedOn>()->targetWidget = widget;
}

}  // namespace

void BuildSeaAmbience(GameObject& ship) {
    BuildSeaPlane(&ship);
    BuildSeaSound();
    BuildGulls();
    BuildShotArc(ship);
    BuildSprayFrame();
}

}  // namespace scenes
