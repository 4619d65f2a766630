#pragma once
#include <functional>
#include <string>

#include "battle/BoatController.h"
#include "battle/EnemyShip.h"
#include "battle/MainScript.h"
#include "battle/NGameMenu.h"
#include "battle/ScoreResult.h"
#include "battle/ShipIndicators.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Widgets.h"
#include "scenes/EnemyPrefabs.h"
#include "scenes/GunPrefabs.h"
#include "support/EngineFixture.h"
#include "support/SoundEffects.h"

// A run with the older battle's pieces laid out by hand: the ship's stats (health 100, no shield,
// damage 20, reload speed 1.5), the menu, the result, the sound player and, on request, the
// battle state, the battle screen with four guns a side, and enemies of the real templates.
class OlderBattleTest : public testing_support::EngineTest {
protected:
    static constexpr int kGuns = 4;

    void SetUp() override {
        EngineTest::SetUp();
        StartRun();
    }

    virtual void StartRun() {
        StartEngine();
        ShipIndicators& stats = ShipIndicators::S().statShipIndicators;
        stats.hp = 100;
        stats.shild = 0;
        stats.dmg = 20;
        stats.speedReload = 1.5f;
        testing_support::AddSoundPlayer();
        menu = engine::GameObject::Create("GameMenu")->AddComponent<NGameMenu>();
        score = engine::GameObject::Create("Score")->AddComponent<ScoreResult>();
        player = engine::GameObject::Create("PlayerShip");
        player->SetTag("Player");
        player->AddComponent<engine::BoxCollider>()->SetSize({8, 6, 30});
    }

    MainScript* Battle() { return engine::GameObject::Create("MainScript")->AddComponent<MainScript>(); }

    static engine::Image* Bar(const char* name, engine::GameObject& parent, float fill = 1) {
        auto* image = engine::GameObject::Create(name, &parent.transform())->AddComponent<engine::Image>();
        image->fillAmount = fill;
        return image;
    }

    // The battle screen on the player's ship, with its gun rows, bars and buttons, past its set-up.
    BoatController* Boat() {
        boat = player->AddComponent<BoatController>();
        boat->tShip = player;
        boat->One_Core = {Cores{{}, scenes::OlderPlayerCannonBall()}};
        boat->ExplosionShoot = scenes::ExplosionShoot();
        boat->ExplosionBig = {"ExplosionBig", nullptr};
        for (int i = 0; i < kGuns; ++i) {
            boat->LeftGuns.emplace_back(Gun("GunLeft", i, -6, engine::Vector3::Left()));
            boat->RightGun.emplace_back(Gun("GunRight", i, 6, engine::Vector3::Right()));
        }
        boat->imFireButton = Bar("Fire", *player);
        boat->LifeLine = Bar("LifeLine", *player);
        boat->SturmPl = Bar("SturmPl", *player);
        boat->SturmEn = Bar("SturmEn", *player);
        for (auto* button : {&boat->SturmButton, &boat->SturmSprite, &boat->FireSprite, &boat->ParusButton,
                             &boat->YakorButton, &boat->CButton})
            *button = engine::GameObject::Create("Button", &player->transform());
        boat->textCoresCountLabel =
            engine::GameObject::Create("Cores", &player->transform())->AddComponent<engine::Text>();
        engine->StepSeconds(0.35);  // the damage per ball comes 0.3 s in
        return boat;
    }

    // An enemy of that class, past its first frame.
    EnemyShip* Enemy(int typeOfShip, engine::Vector3 at) {
        engine::GameObject* root =
            engine::Instantiate(scenes::EnemyShipTemplate(typeOfShip, scenes::OlderEnemyCannonBall()), at,
                                engine::Quaternion::Identity());
        engine->StepFrames(1);
        return root->GetComponent<EnemyShip>();
    }

    // Steps frames of 1/60 s until `done` holds; false when `maxFrames` pass first.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames && !done(); ++i) engine->Step(1.0 / 60);
        return done();
    }

    NGameMenu* menu = nullptr;
    ScoreResult* score = nullptr;
    engine::GameObject* player = nullptr;
    BoatController* boat = nullptr;

private:
    engine::GameObject* Gun(const char* side, int index, float x, engine::Vector3 facing) {
        auto* gun = engine::GameObject::Create(side + std::to_string(index), &player->transform());
        gun->transform().SetLocalPosition({x, 3, -6.0f + 4.0f * static_cast<float>(index)});
        gun->transform().SetLocalRotation(engine::Quaternion::LookRotation(facing));
        return gun;
    }
};
