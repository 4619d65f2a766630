#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class EnemyCanvasHP;
class DamageText;
namespace engine {
class NavMeshAgent;
}

// An enemy ship: cruises between random waypoints under its navigation agent, steers away from
// obstacles and from other enemies, engages the player when close or hit, chases it under its
// gun group and fires volleys, takes damage from the player's balls ("PCore"), smokes and burns
// as it weakens, and sinks.
//
// The ship object carries a NavMeshAgent and its hull collider; its children "LG" and "RG" are the
// gun groups (each with a NavMeshAgent; LG's forward axis points out of the gun side).
class EnemyShip : public engine::Component {
public:
    struct Statics {
        std::vector<engine::Ref<engine::GameObject>> listTEnemyShips;  // the enemies afloat
        engine::Event<> ShipDiedEventHandler;                          // an enemy started sinking
        engine::Event<float> DamageTakenEventHandler;                  // a player ball hit, with its damage
        engine::Event<> actioDrown;                                    // sinks every live enemy
    };
    static Statics& S();

    // Template values.
    int TypeOfShip = 1;  // ship class: a volley has 3 x TypeOfShip balls
    float MaxEnemyHealth = 0;
    float damage = 0;  // the whole volley in the template; one ball's share from the first frame
    float speedReload = 1;
    int addExp = 0;                        // paid to the player when this ship sinks
    std::vector<engine::Prefab> One_Core;  // element 0 is the cannonball
    engine::Prefab Steam, Fire, ExplosionBig, ExplosionShoot, ExplosionSmall;
    engine::Prefab prefDamage;  // the floating damage number
    engine::Ref<EnemyCanvasHP> enemyCanvasHP;
    bool isDebug = false;  // log the waiting step

    // Invoked once when this ship's health runs out, then cleared.
    std::function<void()> ShipDeathEventHandler;

    bool IsDrown() const { return isDrown; }
    // Sets the ship sinking; later calls do nothing. The smoke and fire stay: the sink-all
    // command leaves them.
    void Drown();
    // Destroys the live smoke and fire, as a sinking by a hit does.
    void DestroyEffects();

    float GetEnemyHealth() const { return EnemyHealth; }
    void SetEnemyHealth(float health) { EnemyHealth = health; }
    bool IsFight() const { return Fight; }
    int WarRotation() const { return war_rotation; }
    engine::GameObject* GetPurpose() const { return objMyPurpose.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void Sink();
    void PurposeGen();
    void DestroyPurpose();
    void UpdateEffects();
    void Cruise();
    void CheckObstacle();
    engine::Routine ShipCollis();
    void WaitMyTurn();
    void WarTime();
    void Engage();
    void EndEngagement();
    void MirrorGunsToPlayer();
    engine::Routine Volley();
    void TakeHit(engine::GameObject& ball, const engine::Collision& collision);
    void ShowDamageNumber(float hit, engine::Vector3 where);
    void Die();
    void SwitchAgent(engine::NavMeshAgent* next);
    float SqrDistanceTo(engine::Vector3 point) const;

    float EnemyHealth = 0;
    engine::Ref<engine::GameObject> objMyPurpose;
    bool isPurpose = true;
    bool Fight = false;
    bool warMode = false;
    int war_rotation = 1;
    bool AttacMode = false;
    float WarDistBetween = 0;
    bool shipCollis = true;
    bool myTurn = false;
    bool waiting = false;
    int iterRayCast1 = 0;
    int iterRayCast2 = 0;
    bool isDrown = false;
    bool isFall = false;
    bool FireNow = false;                    // fire is made once per ship
    engine::Ref<engine::GameObject> steam_;  // the live smoke and fire
    engine::Ref<engine::GameObject> fire_;
    engine::Ref<DamageText> damageText;

    engine::Ref<engine::GameObject> LG, RG;
    engine::Ref<engine::NavMeshAgent> agentMy, agent, agentLG;
    engine::Ref<engine::GameObject> tPlayer;
};
