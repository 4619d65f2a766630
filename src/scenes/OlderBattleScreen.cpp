/*
 * Builds the older battle's on-screen controls and connects them in both directions: clicks call
 * into the ship's components, and the widgets those components must show, hide or fill are stored
 * in their fields. The ship has to be complete beforehand, since its BoatController, camera and
 * wind detector are looked up here. Handlers hold Refs and test them, so a press after the ship is
 * gone does nothing. The labels made here are later found by path when the port shop is built, so
 * their names matter.
 */
#include "scenes/OlderBattleScreen.h"

#include <functional>
#include <string>

#include "battle/BoatController.h"
#include "battle/MapController.h"
#include "battle/ShipPlayer.h"
#include "battle/WindDetector.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/ui/Widgets.h"
#include "scenes/BattleCanvas.h"
#include "scenes/SceneWidgets.h"
#include "shell/MoneyAnimator.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// Returns the button so that callers can keep it in a field to show or hide it; the action is
// moved into the click handler.
GameObject* Button(const std::string& name, GameObject& parent, Vector2 position, const std::string& sprite,
                   std::function<void()> action) {
    GameObject* button = PressableButton(name, parent, position, sprite);
    OnClick(*button, std::move(action));
    return button;
}

// Sail and anchor share one place: setting the sails swaps in the anchor, and back.
void BuildSailButtons(GameObject& canvas, BoatController& boatController, GameObject& ship) {
    Ref<BoatController> boat = &boatController;
    Ref<ShipPlayer> player = ship.GetComponent<ShipPlayer>();
    // The detector sits on a child of the ship, so the wind indicator must already be attached. A
    // lookup that finds nothing leaves the Ref empty, and the click then skips that call.
    Ref<WindDetector> wind = ship.GetComponentInChildren<WindDetector>();
    // One press has to reach all three components, or the controller, the ship's movement and the
    // wind display would disagree about the sails. The anchor below mirrors this with the opposite
    // calls.
    boat->ParusButton = Button("ParusButton", canvas, {-220, 200}, "button_sail", [boat, player, wind] {
        if (boat) boat->GetParusButton();
        if (player) player->GetParus();
        if (wind) wind->OnOpenSails();
    });
    boat->YakorButton = Button("YakorButton", canvas, {-220, 200}, "button_anchor", [boat, player, wind] {
        if (boat) boat->GetYakorButton();
        if (player) player->GetYakor();
        if (wind) wind->OnCloseSails();
    });
}

void BuildGunButtons(GameObject& canvas, BoatController& boatController) {
    Ref<BoatController> boat = &boatController;
    Button("LeftButton", canvas, {-700, 200}, "button_left", [boat] {
        if (boat) boat->SelectLeft(DirectionAttack::Left);
    });
    Button("CentrButton", canvas, {-700, 460}, "button_centre", [boat] {
        if (boat) boat->SelectCentr(DirectionAttack::Center);
    });
    Button("RightButton", canvas, {-460, 200}, "button_right", [boat] {
        if (boat) boat->SelectRight(DirectionAttack::Right);
    });
    GameObject* fire = Button("FireButton", canvas, {-220, 480}, "button_fire", [boat] {
        if (boat) boat->ShipAtack();
    });
    // The controller gets this button twice: the image, whose radial fill can sweep round as the
    // reload runs, and the whole object, to show or hide it.
    auto* image = fire->GetComponent<engine::Image>();
    image->fillMethod = engine::ImageFillMethod::Radial360;
    boat->imFireButton = image;
    boat->FireSprite = fire;
    boat->CButton = Button("CButton", canvas, {-460, 460}, "button_c", [] {});
}

void BuildBoarding(GameObject& canvas, BoatController& boatController) {
    Ref<BoatController> boat = &boatController;
    boat->SturmButton = Button("SturmButton", canvas, {-460, 720}, "button_boarding", [boat] {
        if (boat) boat->ShipSturm();
    });
    boat->SturmButton->SetActive(false);  // until an enemy is near enough
    // The bars are children of this panel, so switching the panel shows or hides both. At 40 above
    // and below the centre, each 40 high, they leave a gap of 40 between them.
    GameObject* sprite = Panel("SturmSprite", canvas, {0, 200}, {700, 160});
    boat->SturmPl = Widget("SturmPl", *sprite, {0.5f, 0.5f}, {0, 40}, {600, 40}, "bar_health")
                        ->GetComponent<engine::Image>();
    boat->SturmEn = Widget("SturmEn", *sprite, {0.5f, 0.5f}, {0, -40}, {600, 40}, "bar_enemy")
                        ->GetComponent<engine::Image>();
    sprite->SetActive(false);
    boat->SturmSprite = sprite;
}

// The coins keep to the upper left, on a 4:3 screen too.
void BuildMoney(GameObject& canvas, const BoatController& boat) {
    engine::Text* money = Label("Money", canvas, {260, 480});
    money->text = "0";
    AnchorAt(money->gameObject(), kLeftSide);
    GameObject* icon = Widget("MoneyIcon", canvas, kLeftSide, {160, 480}, {80, 80}, "coin");
    auto* animator = canvas.AddComponent<MoneyAnimator>();
    // The camera is read through the boat without a check, so the ship's camera must exist before
    // the money read-out is built.
    animator->cam = boat.Cam->GetComponent<engine::Camera>();
    animator->objPrefImMoney = {"Coin", [](GameObject& root) {
                                    root.AddComponent<engine::RectTransform>()->sizeDelta = {60, 60};
                                    root.AddComponent<engine::Image>()->sprite = "coin";
                                }};
    animator->rectParent = canvas.GetComponent<engine::RectTransform>();
    // The icon serves as both the end point and the coin image, so flying coins head for the icon
    // beside the total.
    animator->rectEndPoin = icon->GetComponent<engine::RectTransform>();
    animator->rectImCoin = animator->rectEndPoin;
}

MapController* BuildMap(GameObject& canvas) {
    auto* map = canvas.AddComponent<MapController>();
    // These scene names pair by number with OnGo1 to OnGo3 and the buttons Go1 to Go3; reordering
    // one set means reordering the others.
    map->strName1 = "menu";
    map->strName2 = "Loca_1";
    map->strName3 = "Loca_2";
    Ref<MapController> ref = map;
    // Made before the panel so that it is drawn behind it. Only its image is disabled, while the
    // panel is deactivated as a whole object.
    GameObject* back = Widget("MapBack", canvas, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, "map_back");
    map->imBack = back->GetComponent<engine::Image>();
    map->imBack->SetEnabled(false);
    GameObject* panel = Panel("Map", canvas, {0, 0}, {1200, 800});
    map->objMap = panel;
    Button("Go1", *panel, {-1200, 500}, "map_menu", [ref] {
        if (ref) ref->OnGo1();
    });
    Button("Go2", *panel, {-900, 500}, "map_sea_1", [ref] {
        if (ref) ref->OnGo2();
    });
    Button("Go3", *panel, {-600, 500}, "map_sea_2", [ref] {
        if (ref) ref->OnGo3();
    });
    Button("Close", *panel, {-300, 700}, "button_close", [ref] {
        if (ref) ref->OnClose();
    });
    panel->SetActive(false);
    // This button hangs from the canvas, not from the map panel, because it must stay pressable
    // while the panel is hidden.
    Button("MapButton", canvas, {-220, 720}, "button_map", [ref] {
        if (ref) ref->OnOpen();
    });
    return map;
}

}  // namespace

// The ship must carry a BoatController, as it is dereferenced at once. The map is returned because
// the battle state needs it too.
MapController* BuildOlderBattleScreen(GameObject& canvas, GameObject& ship) {
    auto& boat = *ship.GetComponent<BoatController>();
    BuildSteeringWheel(canvas);
    BuildSailButtons(canvas, boat, ship);
    BuildGunButtons(canvas, boat);
    BuildBoarding(canvas, boat);
    // Under the coins.
    boat.textCoresCountLabel = Label("CoresCount", canvas, {260, 420});
    AnchorAt(boat.textCoresCountLabel->gameObject(), kLeftSide);
    BuildMoney(canvas, boat);
    return BuildMap(canvas);
}

}  // namespace scenes
