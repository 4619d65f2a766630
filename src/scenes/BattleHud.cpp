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

// The result's buttons keep between the wheel and the older battle's gun buttons.
constexpr engine::Vector2 kResultButtonSize{280, 100};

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

// The menu shows its way to the menu in the pause and with the result, so it stands beside the
// result panel, not in it.
void BuildMenuButton(GameObject& canvas, NGameMenu& menu) {
    Ref<NGameMenu> menuRef = &menu;
    GameObject* toMenu = TextButton("Menu", canvas, "[menu]", {-320, -300});
    toMenu->GetComponent<engine::RectTransform>()->sizeDelta = kResultButtonSize;
    OnClick(*toMenu, [menuRef] {
        if (menuRef) menuRef->OnMenuButton_Click();
    });
    menu.menuButton = toMenu;
}

// Hidden until the result starts, so that its placement and banner come with the result.
void BuildResultPanel(GameObject& canvas, NGameMenu& menu, ScoreResult& score) {
    GameObject* result = GameObject::Create("Result", &canvas.transform());
    result->AddComponent<engine::RectTransform>();
    result->SetActive(false);
    score.resultPanel = result;
    menu.winLabel = LocalizedText("Win", *result, "[victory]", {0, 300}, 64);
    menu.lossLabel = LocalizedText("Loss", *result, "[defeat]", {0, 300}, 64);

    Ref<NGameMenu> menuRef = &menu;
    Ref<ScoreResult> scoreRef = &score;
    GameObject* next = TextButton("Next", *result, "[continue]", {0, -300});
    next->GetComponent<engine::RectTransform>()->sizeDelta = kResultButtonSize;
    OnClick(*next, [menuRef] {
        if (menuRef) menuRef->OnMenuButton_Click();
    });
    score.btnNext = next->GetComponent<engine::Button>();
    GameObject* doubleGold = TextButton("DoubleGold", *result, "[double_gold]", {0, -180});
    OnClick(*doubleGold, [scoreRef] {
        if (scoreRef) scoreRef->ShowAds();
    });
    score.btnDoubleGold = doubleGold->GetComponent<engine::Button>();

    score.textVictoryOrLose = Counter("Title", *result, {0, 200});
    score.textVictoryExp = Counter("Experience", *result, {0, 140});
    score.textLastHits = Counter("LastHits", *result, {0, 100});
    score.textDamage = Counter("Damage", *result, {0, 60});
    score.textAllExperience = Counter("AllExperience", *result, {0, 20});
    score.textGold = Counter("Gold", *result, {0, -20});
    score.textLevelCurr = Counter("LevelCurrent", *result, {-200, -80});
    score.textLevelNext = Counter("LevelNext", *result, {200, -80});
    score.ExperienceScaler = Fill("ExperienceFill", *result, {0, -120}, "bar_experience");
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

}  // namespace scenes
