#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The battle's score keeper and result panel, one per battle scene: decides how many enemies
// the battle has, counts hits and sinkings, declares the win 2 seconds after the last enemy
// sinks, pays experience and coins on a win or a loss, raises the player's level and offers a
// rewarded video that pays the battle's coins once more. Owns the lifetime statistics.
class ScoreResult : public engine::Component {
public:
    static constexpr const char* COUNT_START = "countStart";
    static constexpr const char* LEVEL = "level";
    static constexpr const char* EXPERIENCE = "experience";
    static constexpr const char* DAMAGE = "damage";
    static constexpr const char* LAST_HITS = "lastHits";
    static constexpr const char* TOTAL_BATTLES_COUNT = "totalBattlesCount";
    static constexpr const char* WINS_COUNT = "winsCount";

    struct Statics {
        engine::Ref<ScoreResult> Instance;  // the scene's result
        int CountShipRemain = 0;            // enemies of the current battle still afloat
        // Lifetime statistics, loaded once per run (isRecall) and kept current.
        bool isRecall = false;
        int statLevelPlayer = 1;
        int statExperience = 0;
        int statDamage = 0;
        int statLastHits = 0;
        // Experience earned and not yet paid by a result; survives a battle left early.
        int experienceForSession = 0;
    };
    static Statics& S();

    // The same counter as S().CountShipRemain, for code that reaches it through Instance.
    int& CountShipRemain = S().CountShipRemain;

    // Widgets from the scene.
    engine::Ref<engine::Text> textCountShipRemain, textCountDamage, textCountDeath;
    engine::Ref<engine::Text> textVictoryOrLose, textVictoryExp, textLastHits, textDamage, textAllExperience,
        textGold, textLevelCurr, textLevelNext, countDownText, continueText;
    engine::Ref<engine::Image> ExperienceScaler;
    engine::Ref<engine::Button> btnNext, btnDoubleGold;
    // Hidden until the result starts: its placement and banner come with the result.
    engine::Ref<engine::GameObject> resultPanel;

    // Experience earned for a sunk enemy, paid with the next result.
    static void AddExp(int exp);
    // Start the result of a won or lost battle on Instance; only the first of a battle counts.
    static void StatWin();
    static void StatLose();
    static int StatGetLevel();
    static int StatGetDamage();
    static int StatGetExp();
    static int StatGetLastHits();

    // Sets the menu state Loss and starts the lost result.
    void GameLose();
    // The double-coins button: the rewarded video when one is ready, else the no-connection alert.
    void ShowAds();

    int StartCountShips() const { return startCountShips_; }
    int CountDamage() const { return countDamage_; }
    int CountShipDeath() const { return countShipDeath_; }
    int GoldEarnedInSession() const { return goldEarnedInSession_; }
    bool IsResultDecided() const { return resultDecided_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void LoadStatistics();
    void OnShipCountChanged();
    void OnDamageAdded(float damage);
    void OnRewardShown(int reward);
    void RefreshDoubleGold();
    void GameWin();
    // True for the first result of the battle; a later win or loss is ignored.
    bool DecideResult();
    void StartResult(bool win);
    engine::Routine ResultSequence(bool win);
    // Adds the earned experience and saves it with the level it reaches.
    static void PayExperience();
    void ShowLevel(int level);
    void SetFill(float fill);

    int startCountShips_ = 0;
    int countDamage_ = 0;
    int countShipDeath_ = 0;
    int goldEarnedInSession_ = 0;
    bool resultDecided_ = false;
};
