/*
 * Builds the help button and a full-screen panel whose pages, dots and arrows all act on one
 * carousel. The page table drives both the pages and the counter's total. The menu's state ties it
 * together: a click on the button sets Select and fades the panel in, while a repeating check
 * hides the panel again once the state is Normal. The click handlers hold Refs and test them
 * before use, since a widget may be gone by the time a click arrives.
 */
#include "scenes/HelpWidgets.h"

#include <cstdint>
#include <iterator>
#include <string>

#include "foundation/AspectRatioHelper.h"
#include "foundation/MissingImageColor.h"
#include "foundation/TweenAlphaCanvas.h"
#include "foundation/TweenColorCanvas.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/SceneWidgets.h"
#include "shell/CarouselController.h"
#include "shell/CarouselElement.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// Given to the strip, to each page and to the carousel as its element size, so the three agree.
constexpr Vector2 kPageSize{1100, 460};
// Between two pages: the pages beside the one shown wait wholly off the widest screen.
constexpr float kPageGap = 700;

// One key serves two localized texts: "help_sail" gives "[help_sail_title]" for the heading and
// "[help_sail]" for the body.
struct HelpPage {
    const char* name;
    const char* key;
    const char* picture;
};
constexpr HelpPage kPages[] = {{"Sail", "help_sail", "help_sail"},
                               {"Steer", "help_steer", "help_steer"},
                               {"Fire", "help_fire", "help_fire"},
                               {"Upgrade", "help_upgrade", "help_upgrade"}};

void AddPage(GameObject& strip, const HelpPage& page) {
    GameObject* object = Area(page.name, strip, {0, 0}, kPageSize);
    object->AddComponent<CarouselElement>();
    LocalizedText("Title", *object, std::string("[") + page.key + "_title]", {0, 180}, 44);
    LocalizedText("Body", *object, std::string("[") + page.key + "]", {160, -20}, 32)
        ->GetComponent<engine::RectTransform>()
        ->sizeDelta = {700, 300};  // beside the picture, a few lines
    // Measured from the page's middle, the picture spans x -530 to -230 and the body text -190 to
    // 510: 40 apart, and both within the page's -550 to 550.
    GameObject* picture = Area("Picture", *object, {-380, -20}, {300, 300});
    auto* image = picture->AddComponent<engine::Image>();
    image->sprite = page.picture;
    image->spriteSize = {512, 512};
    // The height stays 300 and the width follows from the aspect ratio, so a picture that isn't
    // square grows or shrinks sideways, toward the text or away from it.
    picture->AddComponent<engine::AspectRatioFitter>()->aspectMode =
        engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    picture->AddComponent<AspectRatioHelper>();
    picture->AddComponent<MissingImageColor>()->color = {0.1f, 0.2f, 0.4f, 1};
}

// One dot per page; the carousel clones it under the dots' group.
engine::Prefab DotTemplate() {
    return {"Dot", [](GameObject& root) {
                root.SetName("Dot" + std::to_string(root.transform().GetSiblingIndex()));
                root.AddComponent<engine::RectTransform>()->sizeDelta = {40, 40};
                root.AddComponent<engine::Image>()->sprite = "dot";
                // A new dot starts off without raising a change event, so making the dots isn't
                // taken for the player picking a page.
                root.AddComponent<engine::Toggle>()->SetIsOnWithoutNotify(false);
            }};
}

// Resized after creation to a 120 square. With x at 630 the inner edge lies at 570, just clear of
// the page's edge at 550, and y 40 matches the middle of the strip.
GameObject* ArrowButton(const std::string& name, GameObject& panel, const std::string& caption, float x) {
    GameObject* button = TextButton(name, panel, caption, {x, 40});
    button->GetComponent<engine::RectTransform>()->sizeDelta = {120, 120};
    return button;
}

}  // namespace

void BuildHelp(GameObject& canvas, const Ref<NMenu>& menu) {
    GameObject* open = SideButton("Help", canvas, "[help]", -360);
    // Over the whole menu, which would show round a smaller panel's edges and be cut by them.
    GameObject* panel = ScreenCover("HelpPanel", canvas);
    LocalizedText("Caption", *panel, "[help]", {0, 330}, 48);

    GameObject* strip = Area("Pages", *panel, {0, 40}, kPageSize);
    for (const HelpPage& page : kPages) AddPage(*strip, page);
    GameObject* dots = Area("Dots", *panel, {0, -215}, {400, 50});
    Ref<CarouselController> carousel = strip->AddComponent<CarouselController>();
    carousel->ElementsSize = SizeTypes::Custom;
    carousel->Size = kPageSize;
    // With pages 1100 wide, neighbours stand 1100 + 700 = 1800 apart from middle to middle, so the
    // nearer edge of the next page is 1250 from the centre.
    carousel->Offset = kPageGap;
    carousel->TweenSpeed = 8;
    carousel->HasToggles = true;
    carousel->TogglesContainer = dots->AddComponent<engine::ToggleGroup>();
    carousel->ToggleMoldkit = DotTemplate();
    carousel->IsAutoScroll = true;
    carousel->AutoScrollTime = 6;

    // "2 / 4", flashing gold as the page changes.
    Ref<engine::Text> counter = Label("Counter", *panel, {0, -262}, 30);
    // The index counts from 0, so 1 is shown as page 2. The total comes from the table and follows
    // when a page is added.
    carousel->OnChangeElement.AddListener([counter](std::int32_t index) {
        if (!counter) return;
        counter->text = std::to_string(index + 1) + " / " + std::to_string(std::size(kPages));
        // Gold is set at once as the starting colour; the tween then takes 0.6 to bring the text
        // back to white.
        counter->color = engine::Color::Yellow();
        TweenColorCanvas::Begin(counter->gameObject(), 0.6f, engine::Color::White());
    });

    GameObject* previous = ArrowButton("Previous", *panel, "<", -630);
    GameObject* next = ArrowButton("Next", *panel, ">", 630);
    GameObject* back = TextButton("Back", *panel, "[back]", {0, -340});
    panel->SetActive(false);

    const Ref<GameObject> panelRef = panel;
    // Select has to be set before the panel opens: while the state is still Normal, the repeating
    // check below would close the panel again. Alpha goes to 0 before the tween because an earlier
    // opening left it at 1, and there would be no fade. This relies on ScreenCover having given
    // the panel an Image.
    OnClick(*open, [menu, panelRef] {
        if (!menu || !panelRef) return;
        menu->SetState(NMenuState::Select);
        panelRef->SetActive(true);
        panelRef->GetComponent<engine::Image>()->SetAlpha(0);
        TweenAlphaCanvas::Begin(*panelRef, 0.25f, 1);
    });
    OnClick(*previous, [carousel] {
        if (carousel) carousel->MoveToPreviousElement();
    });
    OnClick(*next, [carousel] {
        if (carousel) carousel->MoveToNextElement();
    });
    // The two Refs are tested separately, so the panel still closes when the menu is gone.
    OnClick(*back, [menu, panelRef] {
        if (menu) menu->OnBackButton_Click();
        if (panelRef) panelRef->SetActive(false);
    });
    // The button shows only on the menu's main screen; the back key returns the menu there
    // without the Back button, and the panel closes then too.
    const Ref<GameObject> openRef = open;
    // Needs a live menu at build time, as the check is started on it. While help is open the state
    // is Select, so the check leaves the panel alone and keeps the button hidden.
    menu->InvokeRepeating(
        [menu, openRef, panelRef] {
            if (!menu || !openRef || !panelRef) return;
            const bool normal = menu->State() == NMenuState::Normal;
            if (normal && panelRef->activeSelf()) panelRef->SetActive(false);
            openRef->SetActive(normal);
        },
        0, 0);
}

}  // namespace scenes
