#pragma once
#include <vector>

#include "battle/Ships.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

class PanelHealthController;
class CustomAudioSource;
class MoneyAnimator;
class MapController;

// The battle state of the older ship branch, one per older battle scene: the ship's health and
// shield, the cannon cores, the extra balls per gun, and a battle money that the port shop
// spends. It places the enemies, turns enemy hits into damage and a loss, and sinks the ship.
class MainScript : public engine::Component {
public:
    struct Statics {
        engine::Ref<MainScript> instance;
        int Money = 0;
        int CoresCount = 30000;
        int CoresPerShot = 0;  // extra balls per gun and broadside
        float maxHealth = 0;
        float health = 0;
        int maxShild = 0;
        float shild = 0;
        bool STANDALONE = false;  // for the run: the collision stop leaves the sail buttons
    };
    static Statics& S();

    static constexpr int kCoresAtStart = 30000;

    // Template values.
    engine::Ref<PanelHealthController> healsShildPanel;
    std::vector<Ships> One_Ship;                // the enemy templates
    engine::Ref<engine::GameObject> MenuPodl;   // hidden at the start
    engine::Ref<CustomAudioSource> CASource;    // enabled by the port shop
    engine::Ref<engine::GameObject> MainEnemy;  // removed once the enemies are placed
    engine::Ref<engine::GameObject> Loading;
    engine::Ref<MoneyAnimator> moneyAnimator;
    engine::Ref<MapController> mapController;

    // The statics start over: this battle's ship and the waiting boosters.
    void Awake() override;
    // Places the enemies 0.1 s in and publishes the bars.
    void Start() override;

    // An enemy ball's hit: the shield takes whole hits while it holds, then the hull; the hit that
    // sinks the ship loses the battle.
    void Crash(float damage);
    // The loss, once per battle: the panel hides, the loss sound, the menu and the result, half
    // speed, and the ship sinks.
    void Lose();
    void FullHeals();
    static void AddMoney(int amount);
    // Pays from the money; false (and 0 left) when it was short. Saved as "money".
    static bool RobMoney(int amount);
    // Flies coins from the position, 20 each 0.4 s apart and a last one with the rest, each paid
    // into the money as it arrives.
    void AddMoneyAnimation(int count, engine::Vector3 position);
    void OnLoading();
    void SetIsFirst();

    bool IsLost() const { return lost_; }

private:
    engine::Routine PlaceEnemies();
    engine::Routine SendCoins(int count, engine::Vector3 position);
    void SendCoin(engine::Vector3 position, int amount);
    void PublishBars() const;

    bool lost_ = false;
};
