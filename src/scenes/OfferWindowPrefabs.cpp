/*
 * Wraps two window builders, one for an offer and one for an ad, in templates that fill an empty
 * root object when the window is instantiated. Both public functions go through WindowPrefab,
 * which stores a weak reference to the item and the builder to call. The builder then hands that
 * item, or its window, to the components it adds, so the configuration, the view and the close
 * buttons all work on the same data.
 */
#include "scenes/OfferWindowPrefabs.h"

#include "ads/CrossParser.h"
#include "ads/ExampleAdsWindow.h"
#include "ads/InterstitialButton.h"
#include "ads/InterstitialView.h"
#include "ads/OfferButtonText.h"
#include "ads/TimeButton.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"

namespace scenes {

using engine::GameObject;
using namespace ZevaZoz::InterstitialManager;

namespace {

// A button that closes the window and starts the item's cooldown, as dismissing an offer does.
GameObject* DismissButton(const std::string& name, GameObject& parent, engine::Vector2 position,
                          const std::shared_ptr<InterstitialData>& item) {
    GameObject* button = Area(name, parent, position, {96, 96});
    button->AddComponent<engine::Image>()->sprite = "button_close";
    button->AddComponent<engine::Button>();
    // InterstitialButton acts on the window and TimeButton on the item, so both sit on this one
    // object and a single press reaches both.
    auto* close = button->AddComponent<InterstitialButton>();
    close->interstitialWindow = item->interstitialWindow;
    close->interstitialAction = InterstitialAction::Close;
    button->AddComponent<TimeButton>()->interstitialData = item;
    return button;
}

void BuildOffer(GameObject& root, const std::shared_ptr<InterstitialData>& item) {
    root.AddComponent<engine::RectTransform>()->sizeDelta = {1000, 700};
    // Opaque: the screen under an open window (the daily bonus panel, say) must not read through it.
    root.AddComponent<engine::Image>()->sprite = "window_panel";
    // The offer and its replacement are siblings of equal size in the same place. The view below
    // receives them in opposite lists, so one can give way to the other while the panel and
    // crosses, which hang from the root, stay.
    GameObject* offer = Area("Offer", root, {0, 0}, {900, 600});
    GameObject* buy = Area("Buy", *offer, {0, -150}, {500, 120});
    buy->AddComponent<engine::Image>()->color = kButtonColor;
    buy->AddComponent<engine::Button>();
    // No text is set here: the OfferButtonText on the same object is given the item the wording
    // comes from.
    auto* caption = buy->AddComponent<engine::Text>();
    caption->fontSize = 40;
    caption->alignment = engine::TextAlignment::MiddleCenter;
    caption->color = kButtonTextColor;
    buy->AddComponent<OfferButtonText>()->interstitialData = item;
    GameObject* bought = Area("Bought", root, {0, 0}, {900, 600});
    auto* view = root.AddComponent<InterstitialView>();
    view->interstitialWindow = item->interstitialWindow;
    view->interstitialElement = {offer};
    view->notInterstitialElement = {bought};

    const std::pair<const char*, CrossPosition> corners[] = {
        {"CrossTopLeft", CrossPosition::TopLeft},
        {"CrossTopRight", CrossPosition::TopRight},
        {"CrossBottomLeft", CrossPosition::BottomLeft},
        {"CrossBottomRight", CrossPosition::BottomRight}};
    // The two flags turn a corner into signs: TopRight gives (450, 300) and BottomLeft gives
    // (-450, -300). The panel reaches 500 by 350 from its centre and a cross reaches 48 from its
    // own, so each ends 2 units inside the edge.
    for (const auto& [name, corner] : corners) {
        const bool right = corner == CrossPosition::TopRight || corner == CrossPosition::BottomRight;
        const bool top = corner == CrossPosition::TopLeft || corner == CrossPosition::TopRight;
        GameObject* cross =
            DismissButton(name, root, {right ? 450.0f : -450.0f, top ? 300.0f : -300.0f}, item);
        // Each cross is told the item's id and its own corner, which is what CrossParser needs to
        // compare it with the configuration. No cross is hidden here.
        auto* parser = cross->AddComponent<CrossParser>();
        parser->offerName = item->Id();
        parser->crossPosition = corner;
    }
}

// The window waits for the native ad's closing. When no ad comes (none is ready, or ads are
// off), its cross is the player's way out: it does what the closing would, the audio given back.
void BuildAdWindow(GameObject& root, const std::shared_ptr<InterstitialData>& item) {
    root.AddComponent<engine::RectTransform>();
    GameObject* simulation = Area("Simulation", root, {0, 0}, {1000, 700});
    simulation->AddComponent<engine::Image>()->sprite = "window_panel";  // opaque, as an offer's
    GameObject* close = Area("Close", root, {450, 300}, {96, 96});
    close->AddComponent<engine::Image>()->sprite = "button_close";
    auto* ad = root.AddComponent<ExampleAdsWindow>();
    ad->closeButton = close->AddComponent<engine::Button>();
    ad->simulationWindow = simulation;
    ad->interstitialData = item;
    // The click handler outlives this function, so it keeps a Ref and tests it instead of holding
    // a raw pointer to the component.
    const engine::Ref<ExampleAdsWindow> adRef = ad;
    OnClick(*close, [adRef] {
        if (!adRef) return;
        adRef->AudioListenerUnPause();
        adRef->CloseWindow();
    });
}

engine::Prefab WindowPrefab(const std::weak_ptr<InterstitialData>& weak,
                            void (*build)(GameObject&, const std::shared_ptr<InterstitialData>&)) {
    // The lock is taken at each instantiation, not when the template is made, and keeps the item
    // alive while the builder runs. If the item is gone by then, the root stays bare, with no
    // panel and no cross.
    return {"OfferWindow", [weak, build](GameObject& root) {
                if (const auto item = weak.lock()) build(root, item);
            }};
}

}  // namespace

engine::Prefab OfferWindowPrefab(const std::weak_ptr<InterstitialData>& item) {
    return WindowPrefab(item, BuildOffer);
}

engine::Prefab AdWindowPrefab(const std::weak_ptr<InterstitialData>& item) {
    return WindowPrefab(item, BuildAdWindow);
}

}  // namespace scenes
