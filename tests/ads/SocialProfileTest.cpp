#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "FacadeTest.h"
#include "ads/FB.h"
#include "ads/VK.h"

namespace ads_test {
namespace {

int CurrentYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

// The whole years since a birthday in the given year: this year's count, or one less before the
// birthday has come round.
void ExpectAgeFrom(int year, const std::optional<std::string>& age) {
    ASSERT_TRUE(age);
    const int years = std::stoi(*age);
    EXPECT_TRUE(years == CurrentYear() - year || years == CurrentYear() - year - 1) << *age;
}

struct BirthdayCase {
    std::optional<std::string> text;
    std::string birthday;
    int ageFrom;  // 0: the age is empty
};

template <class Profile>
void CheckBirthdays(const std::vector<BirthdayCase>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(absent)"));
        Profile profile;
        profile.SetBirthday(c.text);
        EXPECT_EQ(profile.birthday, c.birthday);
        if (c.ageFrom)
            ExpectAgeFrom(c.ageFrom, profile.age);
        else
            EXPECT_EQ(profile.age, "");
    }
}

TEST(SocialProfileTest, FacebookBirthdaysReadMonthDayYear) {
    CheckBirthdays<FB>({
        {"10/02/2000", "2000:10:02", 2000},
        {"10//02//2000", "2000:10:02", 2000},
        {"/1/5/1999/", "1999:01:05", 1999},
        {"02/29/2004", "2004:02:29", 2004},
        {"10/02", "0000:10:02", 0},
        {"10/02/year", "0000:10:02", 0},
        {"13/40/2000", "", 0},
        {"04/31/2000", "", 0},
        {"02/29/2001", "", 0},
        {"02/29", "", 0},
        {"10", "", 0},
        {"a/b/c", "", 0},
        {"", "", 0},
        {std::nullopt, "", 0},
    });
}

TEST(SocialProfileTest, VkBirthdaysReadDayMonthYear) {
    CheckBirthdays<VK>({
        {"20.02.1990", "1990:02:20", 1990},
        {"1.1.2001", "2001:01:01", 2001},
        {"20..02..1990", "1990:02:20", 1990},
        {"20.02", "", 0},
        {"31.04.1990", "", 0},
        {"20.13.1990", "", 0},
        {"20.02.x", "", 0},
        {std::nullopt, "", 0},
    });
}

TEST(SocialProfileTest, ABirthdayLaterThanTodayGivesANegativeAge) {
    FB profile;
    profile.SetBirthday("01/01/" + std::to_string(CurrentYear() + 2));
    ASSERT_TRUE(profile.age);
    EXPECT_LT(std::stoi(*profile.age), 0);
}

TEST(SocialProfileTest, VkNumbersBecomeGenderAndMaritalStatus) {
    struct Case {
        int value;
        const char* status;
    };
    const Case statuses[] = {{1, "single"},  {2, "in a relationship"}, {3, "engaged"},
                             {4, "married"}, {5, "it's complicated"},  {6, "actively searching"},
                             {7, "in love"}, {0, "unknown"},           {8, "unknown"},
                             {-1, "unknown"}};
    for (const auto& c : statuses) {
        VK profile;
        EXPECT_EQ(profile.SetMaritalStatus(c.value).maritalStatus, c.status) << c.value;
    }
    VK profile;
    EXPECT_EQ(profile.gender, std::nullopt);
    EXPECT_EQ(profile.SetGender(3).gender, std::nullopt);
    EXPECT_EQ(profile.SetGender(2).gender, "male");
    EXPECT_EQ(profile.SetGender(1).SetGender(3).gender, "female");
}

TEST(SocialProfileTest, FacebookTextsAreKeptAndAnAbsentOneIsEmpty) {
    FB profile;
    EXPECT_EQ(profile.SetGender("male").SetMaritalStatus("single").gender, "male");
    EXPECT_EQ(profile.maritalStatus, "single");
    EXPECT_EQ(profile.SetGender(std::nullopt).SetMaritalStatus(std::nullopt).gender, "");
    EXPECT_EQ(profile.maritalStatus, "");
}

// The finished profile goes to the log as JSON, absent values as null, and turns the bridge's
// debug mode on.
TEST_F(FacadeTest, AFinishedProfileIsLoggedAsJson) {
    StartRun();
    VK profile;
    profile.SetGender(2).SetMaritalStatus(4).ConfigureFinished();
    EXPECT_TRUE(log->Contains(
        R"(VQEvents: json social: {"gender":"male","birthday":null,"marital_status":"married","age":null})"));
    EXPECT_TRUE(VQEvents::NativeBridge::GetDebugMode());
}

}  // namespace
}  // namespace ads_test
