/*
 * Builds a small game in code for tests of the in-battle menu and the battle result, with
 * shortcuts that replay what happens when a ship sinks. StartEngine registers the scenes,
 * OpenBattle boots the battle scene and ReopenBattle loads it again; loading it runs BuildBattle,
 * which creates the objects and wires them by hand. Menu and Result reach the current objects
 * through their Instance pointers, so a battle has to be open before either is used.
 */
#pragma once
#include <functional>
#include <string>
#include <utility>

#include "battle/EnemyShip.h"
#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "foundation/AlertView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/system/Application.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace battle_test {

// A development run with four scenes: 0 "start", 1 "menu", 2 "Loca_1", 3 "loading". The battle
// scene holds the in-battle menu with its six widgets, the result with its panel and the
// no-connection alert; `setupMenu` sets the menu's switches before it wakes.
class ResultMenuScene : public testing_support::EngineTest {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    // Tests also call this midway to stand for the app closing and starting again, so the scene
    // list and the development flag are set here and not in SetUp, which runs once per test.
    void StartEngine() override {
        EngineTest::StartEngine();
        engine::Application::Facts().developmentBuild = true;
        // The position in this list is the index that Boot takes. The battle's lambda runs when
        // the scene loads, so a test can still assign setupMenu after SetUp, as long as the battle
        // is not open yet.
        engine::SceneManager::SetBuildList({{"start", nullptr},
                                            {"menu", nullptr},
                                            {"Loca_1", [this] { BuildBattle(); }},
                                            {"loading", nullptr}});
    }

    // Opens the battle scene and runs its first frame.
    void OpenBattle() {
        engine->Boot(2);
        engine->Step(kFrame);
    }

    // The battle scene again, as a restart loads it.
    void ReopenBattle() {
        // Builds new objects, so references taken from Menu() or Result() before this call must be
        // fetched again.
        engine::SceneManager::LoadScene("Loca_1");
        engine->StepFrames(2, kFrame);
    }

    static NGameMenu& Menu() { return *NGameMenu::S().Instance; }
    static ScoreResult& Result() { return *ScoreResult::S().Instance; }
    static std::string Showing() { return engine::SceneManager::GetActiveScene().name; }

    // What an enemy does when it starts sinking.
    static void SinkEnemy(int experience) {
        // The experience and the remaining count change before the event is raised, so its
        // listeners see the new state: with 2 enemies, the second sinking is announced when the
        // count is already 0.
        ScoreResult::AddExp(experience);
        ScoreResult::S().CountShipRemain -= 1;
        EnemyShip::S().ShipDiedEventHandler.Raise();
    }

    // What the player's health does when the ship sinks.
    static void SinkPlayer();

    // Optional; an empty function is skipped. Once set, it runs again for a reopened battle.
    std::function<void(NGameMenu&)> setupMenu;
    engine::Ref<engine::GameObject> noConnectionWindow;

private:
    void BuildBattle();
};

// Inline because the header is included by several test sources, which would otherwise each define
// it.
inline void ResultMenuScene::SinkPlayer() {
    Menu().OnLost();
    ScoreResult::StatLose();
    // Scales the current value and does not set a fixed one: 1 becomes 0.5, and a second call
    // would give 0.25.
    engine::Time::SetTimeScale(engine::Time::timeScale() * 0.5f);
}

inline void ResultMenuScene::BuildBattle() {
    using engine::GameObject;
    auto child = [](GameObject& parent, const char* name) {
        return GameObject::Create(name, &parent.transform());
    };

    GameObject* alertObject = GameObject::Create("Alert");
    auto* alert = alertObject->AddComponent<AlertView>();
    GameObject* window = child(*alertObject, "NoConnection");
    // Hidden at first, so that a test finding it active knows that the alert was shown.
    window->SetActive(false);
    alert->WindowNoConnection = window;
    if (!noConnectionWindow) noConnectionWindow = window;  // the first alert stays for the run

    GameObject* menuObject = GameObject::Create("Menu");
    auto* menu = menuObject->AddComponent<NGameMenu>();
    menu->pauseButton = child(*menuObject, "pauseButton");
    menu->menuButton = child(*menuObject, "menuButton");
    menu->menuPause = child(*menuObject, "menuPause");
    menu->playBackButton = child(*menuObject, "playBackButton");
    menu->winLabel = child(*menuObject, "winLabel");
    menu->lossLabel = child(*menuObject, "lossLabel");
    // Runs once the six widgets are assigned, so the hook can replace them as well as set
    // switches.
    if (setupMenu) setupMenu(*menu);

    GameObject* resultObject = GameObject::Create("Result");
    auto* result = resultObject->AddComponent<ScoreResult>();
    auto text = [&](const char* name) { return child(*resultObject, name)->AddComponent<engine::Text>(); };
    using TextField = engine::Ref<engine::Text> ScoreResult::*;
    // Pairs each text member with the name of its child object, so one loop can create and assign
    // them all. A text field added to ScoreResult needs an entry here, or it stays unassigned in
    // these tests.
    const std::pair<TextField, const char*> texts[] = {
        {&ScoreResult::textCountShipRemain, "textCountShipRemain"},
        {&ScoreResult::textCountDamage, "textCountDamage"},
        {&ScoreResult::textCountDeath, "textCountDeath"},
        {&ScoreResult::textVictoryOrLose, "textVictoryOrLose"},
        {&ScoreResult::textVictoryExp, "textVictoryExp"},
        {&ScoreResult::textLastHits, "textLastHits"},
        {&ScoreResult::textDamage, "textDamage"},
        {&ScoreResult::textAllExperience, "textAllExperience"},
        {&ScoreResult::textGold, "textGold"},
        {&ScoreResult::textLevelCurr, "textLevelCurr"},
        {&ScoreResult::textLevelNext, "textLevelNext"},
        {&ScoreResult::countDownText, "countDownText"},
        {&ScoreResult::continueText, "continueText"}};
    for (const auto& [field, name] : texts) result->*field = text(name);
    // The image and the buttons have other types than the table's members, so they are wired one
    // by one.
    result->ExperienceScaler = child(*resultObject, "ExperienceScaler")->AddComponent<engine::Image>();
    result->btnNext = child(*resultObject, "btnNext")->AddComponent<engine::Button>();
    result->btnDoubleGold = child(*resultObject, "btnDoubleGold")->AddComponent<engine::Button>();
}

}  // namespace battle_test
