#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "AppRun.h"
#include "battle/ExperienceLevels.h"
#include "support/EngineFixture.h"

namespace {

using acceptance::RunApp;
using acceptance::SavedInt;

TEST(AutoplayRun, ThreeBattlesArePlayedPaidAndSaved) {
    testing_support::TempDir data;
    const std::string dir = data.path().string();
    const auto r = RunApp({"--autoplay", "--fast", "--battles", "3", "--seed", "1", "--data-dir", dir});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Autoplay: done after 3 results"), std::string::npos) << r.output;

    int wins = 0, losses = 0;
    const std::regex result("Autoplay: battle \\d+ (won|lost), health (-?[0-9.]+)/([0-9.]+)");
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), result);
         it != std::sregex_iterator(); ++it) {
        const bool won = (*it)[1] == "won";
        (won ? wins : losses)++;
        const double health = std::stod((*it)[2]), maxHealth = std::stod((*it)[3]);
        EXPECT_LE(health, maxHealth) << it->str();
        EXPECT_EQ(health > 0, won) << it->str();
    }
    ASSERT_EQ(wins + losses, 3);
    EXPECT_GE(wins, 1);

    EXPECT_EQ(SavedInt(dir, "countStart"), 3);
    EXPECT_EQ(SavedInt(dir, "totalBattlesCount"), 3);
    EXPECT_EQ(SavedInt(dir, "winsCount"), wins);
    // Each result pays its coins once: 50 for a win, 10 for a loss.
    EXPECT_EQ(SavedInt(dir, "MoneyAmount"), 50 * wins + 10 * losses);
    // Experience: 100 a win, 25 a loss, plus what the sunk ships gave; the saved level is the
    // one that experience reaches.
    const long long experience = SavedInt(dir, "experience");
    EXPECT_GE(experience, 100 * wins + 25 * losses);
    EXPECT_EQ(SavedInt(dir, "level"), ExperienceLevels::Reached(1, 0, static_cast<int>(experience)));
}

}  // namespace
