/*
 * Keeps health, shield and money in per-run statics, so static calls such as AddMoney need no
 * instance. Awake fills them, Start places the enemies by coroutine, and Crash passes each hit on
 * to the health panel's event and finally to Lose. Coins reach the same money through SendCoins,
 * paid when the animator calls back, or at once when there is no animator.
 */
#include "battle/MainScript.h"

#include <string>

#include "battle/BoatController.h"
#include "battle/BusterBihaviour.h"
#include "battle/MapController.h"
#include "battle/NGameMenu.h"
#include "battle/PanelHealthController.h"
#include "battle/ScoreResult.h"
#include "battle/ShipIndicators.h"
#include "foundation/CDebug.h"
#include "foundation/SoundPlayer.h"
#include "platform/core/RunState.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/math/Random.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Widgets.h"
#include "shell/MoneyAnimator.h"
#include "shell/Shop.h"

namespace {
constexpr double kPlaceDelay = 0.1;
constexpr int kCoinValue = 20;
constexpr double kCoinInterval = 0.4;
constexpr const char* kMoneyKey = "money";
}  // namespace

MainScript::Statics& MainScript::S() { return engine::PerRun<Statics>(); }

void MainScript::Awake() {
    Statics& s = S();
    const ShipIndicators& ship = ShipIndicators::S().statShipIndicators;
    auto& boost = BusterBihaviour::S();
    s.instance = this;
    s.Money = 0;
    s.CoresCount = kCoresAtStart;
    s.CoresPerShot = 0;
    s.maxHealth = ship.hp + static_cast<float>(boost.statBustHealth);
    s.health = s.maxHealth;
    s.maxShild = ship.shild + boost.statBustShild;
    s.shild = static_cast<float>(s.maxShild);
    // The boosters are spent once they are in the totals; left set, they would count again in the
    // next battle.
    boost.statBustHealth = 0;
    boost.statBustShild = 0;
}

void MainScript::Start() { StartCoroutine(PlaceEnemies()); }

engine::Routine MainScript::PlaceEnemies() {
    if (MenuPodl) MenuPodl->SetActive(false);
    co_await engine::Seconds(kPlaceDelay);
    const int count = ScoreResult::S().CountShipRemain;
    // An empty template list ends the loop before the pick below could index into it.
    for (int i = 0; i < count && !One_Ship.empty(); ++i) {
        const Ships& kind =
            One_Ship[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(One_Ship.size())))];
        const auto x = static_cast<float>(engine::Random::Range(-2000, 2000));
        const auto z = static_cast<float>(engine::Random::Range(200, 5000));
        engine::Instantiate(kind.model, {x, 0, z}, engine::Quaternion::Identity())
            ->SetName("Ship" + std::to_string(i));
    }
    engine::Destroy(MainEnemy.Get());
    PublishBars();
}

void MainScript::PublishBars() const {
    const Statics& s = S();
    // A ship without a shield has maxShild 0; the test shows an empty bar instead of dividing by
    // zero.
    const float shield = s.maxShild > 0 ? s.shild / static_cast<float>(s.maxShild) : 0;
    PanelHealthController::S().OnNewValue.Raise(s.health / s.maxHealth, shield);
}

void MainScript::Crash(float damage) {
    Statics& s = S();
    // Hits on a ship that has already sunk change nothing.
    if (s.health <= 0) return;
    if (s.shild > 0) s.shild -= damage;
    // This tests the shield after the hit: with shield 10, a hit of 30 leaves the shield at -20
    // and also takes 30 off the health.
    if (s.shild <= 0) s.health -= damage;
    PublishBars();
    if (s.health <= 0) Lose();
}

void MainScript::Lose() {
    // A second pass would halve the clock again, from 0.5 to 0.25.
    if (lost_) return;
    lost_ = true;
    if (healsShildPanel) healsShildPanel->gameObject().SetActive(false);
    if (SoundPlayer* player = SoundPlayer::Instance()) player->Play("game loose", 1);
    if (NGameMenu* menu = NGameMenu::S().Instance.Get()) menu->OnLost();
    CDebug::Log("Lose");
    ScoreResult::StatLose();
    // Entering Loss leaves the time scale alone, so this halving stands after OnLost.
    engine::Time::SetTimeScale(engine::Time::timeScale() * 0.5f);
    if (BoatController* boat = BoatController::S().instance.Get()) boat->Drown();
}

void MainScript::FullHeals() {
    S().health = S().maxHealth;
    PublishBars();
}

void MainScript::AddMoney(int amount) { S().Money += amount; }

// A short payment still takes what there is: 50 in hand and 70 asked gives -20, which is stored as
// 0 and returns false.
bool MainScript::RobMoney(int amount) {
    Statics& s = S();
    s.Money -= amount;
    const bool paid = s.Money >= 0;
    if (!paid) s.Money = 0;
    engine::PlayerPrefs::SetInt(kMoneyKey, s.Money);
    return paid;
}

void MainScript::AddMoneyAnimation(int count, engine::Vector3 position) {
    StartCoroutine(SendCoins(count, position));
}

// For 50, coins of 20 and 20 leave at 0 and 0.4 s and one of 10 at 0.8 s. A count below 20 sends a
// single coin at once.
engine::Routine MainScript::SendCoins(int count, engine::Vector3 position) {
    for (int i = 0; i < count / kCoinValue; ++i) {
        SendCoin(position, kCoinValue);
        co_await engine::Seconds(kCoinInterval);
    }
    SendCoin(position, count % kCoinValue);
}

void MainScript::SendCoin(engine::Vector3 position, int amount) {
    // The amount is captured by value because the coin may arrive after SendCoin has returned. The
    // callback uses only statics, so it does not depend on this object.
    auto pay = [amount] {
        AddMoney(amount);
        if (Shop* shop = Shop::S().instance.Get()) shop->RefreshMoneyText();
    };
    if (MoneyAnimator* animator = moneyAnimator.Get())
        animator->CreateCoin(position, pay);
    else
        pay();
}

void MainScript::OnLoading() {
    if (Loading) Loading->SetActive(true);
}

void MainScript::SetIsFirst() {
    if (MapController* map = mapController.Get()) map->OnGo1();
}
