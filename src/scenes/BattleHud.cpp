#include "scenes/BattleHud.h"

#include "battle/NGameMenu.h"
#include "battle/PanelHealthController.h"
#include "battle/ScoreResult.h"
#include "foundation/CallPause.h"
#include "platform/ui/Widgets.h"
#include "scenes/SceneWidgets.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Ref;

// The top bar's widgets keep to the screen's upper edge and corner whatever its shape.
constexpr engine::Vector2 kTopCentre{0.5f, 1}, kTopRight{1, 1};

// The result stands on its own panel in the middle of the screen, narrow enough for a 4:3
// screen; its counters, each with its caption, run down the panel above the experience bar and
// the buttons.
constexpr engine::Vector2 kResultPanelPlace{0, -60}, kResultPanelSize{1000, 860};
constexpr float kFirstCounterY = 180, kCounterStep = 46;
constexpr engine::Vector2 kResultButtonSize{280, 90};
constexpr engine::Vector2 kNextPlace{220, -370}, kMenuPlace{-220, -370}, kDoubleGoldPlace{0, -235};
// A caption ends this far left of the panel's middle, and its counter starts as far right of it.
constexpr float kCaptionGap = 20;
constexpr engine::Vector2 kCaptionSize{440, 50}, kCountedValueSize{260, 50};
constexpr engine::Color kCaptionColor{0.72f, 0.82f, 0.95f, 1};

void AnchorAt(GameObject& object, engine::Vector2 anchor, engine::Vector2 position) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = anchor;
    rect->anchoredPosition = position;
}

engine::Image* Fill(const char* name, GameObject& parent, engine::Vector2 position, const char* sprite) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = {300, 30};
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = sprite;
    image->fillMethod = engine::ImageFillMethod::Horizontal;
    return image;
}

void BuildHealthPanel(GameObject& canvas) {
    GameObject* panel = GameObject::Create("Health", &canvas.transform());
    panel->AddComponent<engine::RectTransform>();
    AnchorAt(*panel, kTopCentre, {0, -60});
    auto* health = panel->AddComponent<PanelHealthController>();
    health->imScaleHealsUsual = Fill("HealthFill", *panel, {0, 20}, "bar_health");
    health->imScaleShildUsual = Fill("ShieldFill", *panel, {0, -20}, "bar_shield");
}

// A plain text that the result writes numbers into.
engine::Text* Counter(const char* name, GameObject& parent, engine::Vector2 position) {
    GameObject* object = GameObject::Create(name, &parent.transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchoredPosition = position;
    rect->sizeDelta = {600, 60};
    auto* text = object->AddComponent<engine::Text>();
    text->fontSize = 32;
    text->alignment = engine::TextAlignment::MiddleCenter;
    text->color = engine::Color::White();
    return text;
}

// A counter on the result panel's row at `y`: its value right of the panel's middle, its
// localized caption ("[key]") left of it, a child of the counter so that they show together.
engine::Text* CaptionedCounter(const char* name, const char* caption, GameObject& result, float y) {
    engine::Text* value = Counter(name, result, {kCaptionGap + kCountedValueSize.x / 2, y});
    value->GetComponent<engine::RectTransform>()->sizeDelta = kCountedValueSize;
    value->alignment = engine::TextAlignment::MiddleLeft;
    const float captionX = -kCaptionGap - kCaptionSize.x / 2 - (kCaptionGap + kCountedValueSize.x / 2);
    GameObject* label = LocalizedText("Caption", value->gameObject(), caption, {captionX, 0}, 32);
    label->GetComponent<engine::RectTransform>()->sizeDelta = kCaptionSize;
    auto* text = label->GetComponent<engine::Text>();
    text->alignment = engine::TextAlignment::MiddleRight;
    text->color = kCaptionColor;
    return value;
}

void BuildCounters(GameObject& result, ScoreResult& score) {
    score.textVictoryOrLose = Counter("Title", result, {0, 240});
    const struct {
        const char* name;
        const char* caption;
        Ref<engine::Text>& text;
    } rows[] = {{"Experience", "[battle_experience]", score.textVictoryExp},
                {"LastHits", "[ships_sunk]", score.textLastHits},
                {"Damage", "[damage_dealt]", score.textDamage},
                {"AllExperience", "[all_experience]", score.textAllExperience},
                {"Gold", "[coins_earned]", score.textGold},
                {"LevelCurrent", "[level]", score.textLevelCurr},
                {"LevelNext", "[next_level]", score.textLevelNext}};
    float y = kFirstCounterY;
    for (const auto& row : rows) {
        row.text = CaptionedCounter(row.name, row.caption, result, y);
        y -= kCounterStep;
    }
    score.ExperienceScaler = Fill("ExperienceFill", result, {0, y}, "bar_experience");
}

// The menu shows its way to the menu in the pause and with the result, so it is the canvas's, not
// the result's; with the result it lies on the result's panel, beside Next.
void BuildMenuButton(GameObject& canvas, NGameMenu& menu) {
    Ref<NGameMenu> menuRef = &menu;
    GameObject* toMenu = TextButton("Menu", canvas, "[menu]", kMenuPlace);
    toMenu->GetComponent<engine::RectTransform>()->sizeDelta = kResultButtonSize;
    OnClick(*toMenu, [menuRef] {
        if (menuRef) menuRef->OnMenuButton_Click();
    });
    menu.menuButton = toMenu;
}

// Hidden until the result starts, so that its placement and banner come with the result. Its
// panel, the first child, lies behind its texts and buttons and keeps fingers off the battle's
// controls under it.
void BuildResultPanel(GameObject& canvas, NGameMenu& menu, ScoreResult& score) {
    GameObject* result = GameObject::Create("Result", &canvas.transform());
    result->AddComponent<engine::RectTransform>();
    result->SetActive(false);
    score.resultPanel = result;
    Panel("Panel", *result, kResultPanelPlace, kResultPanelSize);
    menu.winLabel = LocalizedText("Win", *result, "[victory]", {0, 300}, 64);
    menu.lossLabel = LocalizedText("Loss", *result, "[defeat]", {0, 300}, 64);

    Ref<NGameMenu> menuRef = &menu;
    Ref<ScoreResult> scoreRef = &score;
    GameObject* next = TextButton("Next", *result, "[continue]", kNextPlace);
    next->GetComponent<engine::RectTransform>()->sizeDelta = kResultButtonSize;
    OnClick(*next, [menuRef] {
        if (menuRef) menuRef->OnMenuButton_Click();
    });
    score.btnNext = next->GetComponent<engine::Button>();
    GameObject* doubleGold = TextButton("DoubleGold", *result, "[double_gold]", kDoubleGoldPlace);
    doubleGold->GetComponent<engine::RectTransform>()->sizeDelta = {400, kResultButtonSize.y};
    OnClick(*doubleGold, [scoreRef] {
        if (scoreRef) scoreRef->ShowAds();
    });
    score.btnDoubleGold = doubleGold->GetComponent<engine::Button>();
    BuildCounters(*result, score);
}

void BuildPause(GameObject& canvas, NGameMenu& menu) {
    Ref<NGameMenu> menuRef = &menu;
    GameObject* pause = TextButton("Pause", canvas, "[pause]", {0, 0});
    pause->GetComponent<engine::RectTransform>()->sizeDelta = {260, 90};
    AnchorAt(*pause, kTopRight, {-160, -65});
    pause->AddComponent<CallPause>();  // the menu hears its pause event
    menu.pauseButton = pause;
    GameObject* panel = GameObject::Create("PausePanel", &canvas.transform());
    panel->AddComponent<engine::RectTransform>();
    GameObject* resume = TextButton("Resume", *panel, "[resume]", {0, 0});
    OnClick(*resume, [menuRef] {
        if (menuRef) menuRef->OnPlayBackButton_Click();
    });
    menu.menuPause = panel;
    menu.playBackButton = resume;
}

}  // namespace

void BuildBattleHud(GameObject& canvas) {
    BuildHealthPanel(canvas);
    auto* menu = GameObject::Create("GameMenu")->AddComponent<NGameMenu>();
    auto* score = GameObject::Create("Score")->AddComponent<ScoreResult>();
    score->textCountShipRemain = Counter("ShipsLeft", canvas, {0, 0});
    AnchorAt(score->textCountShipRemain->gameObject(), kTopCentre, {0, -140});  // under the health bars
    BuildPause(canvas, *menu);
    BuildResultPanel(canvas, *menu, *score);
    BuildMenuButton(canvas, *menu);
    // The battle opens running: the menu shows these only when it pauses or ends.
    for (const Ref<GameObject>& hidden : {menu->menuPause, menu->menuButton, menu->winLabel, menu->lossLabel})
        hidden->SetActive(false);
}

void BringBattleMenusToFront(GameObject& canvas) {
    for (const char* menu : {"PausePanel", "Result", "Menu"})
        if (engine::Transform* widget = canvas.transform().Find(menu)) widget->SetAsLastSibling();
}

}  // namespace scenes
