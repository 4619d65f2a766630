/*
 * Checks how the localizer settles on a default language from the build's tokens, the project's
 * available tokens and the device language. The tests set these inputs through UseLanguages, call
 * Localizator::Init and then read back the language, the loaded flag and the log lines. The
 * localizer's state outlives a single Init, so a further Init within one test must replace the
 * earlier choice, and several tests lean on that. The log expectations depend on the development
 * build flag that the fixture switches on.
 */
#include <gtest/gtest.h>

#include "LocalizatorTestFixture.h"
#include "platform/store/PlayerPrefs.h"

namespace localizator_test {
namespace {

using engine::LogType;
using engine::SystemLanguage;

class LocalizatorLanguageTest : public LocalizatorTest {};

TEST_F(LocalizatorLanguageTest, DefaultLanguageFollowsBuildAvailableAndDeviceLanguages) {
    struct Case {
        std::vector<std::string> build, available;
        SystemLanguage device;
        SystemLanguage expected;
        bool loaded;
        LogType logType;
        std::string logLine;
    };
    // The device language wins if the build has it, then English, then the first usable build
    // token: with RU and DE on a Japanese device that is Russian. A build token that is not
    // available is dropped, so FR, RU against EN, RU gives Russian even on a French device. With
    // FR alone nothing is left, and the language stays Unknown.
    const Case cases[] = {
        {{"EN", "RU"}, {"EN", "RU", "DE"}, SystemLanguage::Russian, SystemLanguage::Russian, true, LogType::Log,
         "Localizator: Default Language is Russian"},
        {{"EN", "RU"}, {"EN", "RU", "DE"}, SystemLanguage::German, SystemLanguage::English, true, LogType::Log,
         "Localizator: Inconsistent: Can set English"},
        {{"RU", "DE"}, {"EN", "RU", "DE"}, SystemLanguage::Japanese, SystemLanguage::Russian, true, LogType::Log,
         "Localizator: Inconsistent: Can't set English, get first"},
        {{"XX", "DE"}, {"XX", "DE"}, SystemLanguage::German, SystemLanguage::German, true, LogType::Error,
         "Localizator: Language token XX is invalid!"},
        {{"FR", "RU"}, {"EN", "RU"}, SystemLanguage::French, SystemLanguage::Russian, true, LogType::Warning,
         "Localizator: Language token FR not supported."},
        {{"FR"}, {"EN"}, SystemLanguage::English, SystemLanguage::Unknown, false, LogType::Log,
         "Localizator: Languages converted: "},
        {{"ZH"}, {"ZH", "EN"}, SystemLanguage::ChineseSimplified, SystemLanguage::Chinese, true, LogType::Log,
         "Localizator: Safe SystemLanguage is Chinese"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        // Without this, a line logged by an earlier case could satisfy the check of a later one.
        log->Clear();
        UseLanguages(c.build, c.available, c.device);
        Localizator::Init();
        EXPECT_EQ(Localizator::defaultLanguage(), c.expected);
        EXPECT_EQ(Localizator::DefLangLoaded(), c.loaded);
        EXPECT_TRUE(log->Contains(c.logType, c.logLine));
    }
}

TEST_F(LocalizatorLanguageTest, ChoiceLogsTheTokensAndTheCandidates) {
    // The device language is not in the build, so the choice runs through the English fallback and
    // logs its steps on the way.
    UseLanguages({"EN", "RU"}, {"EN", "RU", "DE"}, SystemLanguage::ChineseTraditional);
    Localizator::Init();
    EXPECT_TRUE(log->Contains(LogType::Log, "Localizator: available_tokens (vq_project): EN; RU; DE; "));
    EXPECT_TRUE(log->Contains(LogType::Log, "Localizator: current_tokens (vq_builds): EN; RU; "));
    EXPECT_TRUE(log->Contains(LogType::Log, "Localizator: Languages converted: English; Russian; "));
    EXPECT_TRUE(log->Contains(LogType::Log, "Localizator: Real SystemLanguage is ChineseTraditional"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Localizator: Default Language not loaded;"));
    EXPECT_TRUE(log->Contains(LogType::Log, "Localizator: Inconsistent: DefaultLanguage is English"));
    EXPECT_EQ(Localizator::S().languages, (std::vector{SystemLanguage::English, SystemLanguage::Russian}));
}

TEST_F(LocalizatorLanguageTest, LogLinesNeedTheDebugSwitchAndADevelopmentBuild) {
    Localizator::S().DebugMode = false;
    Localizator::Init();
    EXPECT_TRUE(log->lines().empty());

    // DebugMode goes back on so that the build flag is the one thing that silences the second
    // Init.
    Localizator::S().DebugMode = true;
    engine::Application::Facts().developmentBuild = false;
    Localizator::Init();
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(LocalizatorLanguageTest, EditorUsesTheSavedDebugLanguage) {
    WriteTable("loc", Table("<Line text=\"hi\"><en>Hello</en><de>Hallo</de></Line>"));
    engine::Application::Facts().isEditor = true;
    engine::PlayerPrefs::SetString("debug_language", "German");
    Localizator::Init();
    // The debug language does not become the default: that is English here, while a lookup without
    // a language answers in German.
    EXPECT_EQ(Localizator::defaultLanguage(), SystemLanguage::English);
    EXPECT_EQ(Localizator::GetString("hi"), "Hallo");

    // No language has this name, so the saved value cannot be converted and Init reports it.
    engine::PlayerPrefs::SetString("debug_language", "Klingon");
    Localizator::Init();
    EXPECT_TRUE(log->Contains(LogType::Error, "Localizator: Cant set debug language"));

    Localizator::SetEditorDebug(false);
    EXPECT_TRUE(log->Contains(LogType::Log, "Editor Debug Set State: False"));
    // The fallback passed here is 1, so reading 0 proves that the switch was really stored.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("localizator_editor_debug", 1), 0);
    Localizator::Init();
    EXPECT_EQ(Localizator::defaultLanguage(), SystemLanguage::Russian);  // the device language again
}

TEST_F(LocalizatorLanguageTest, TokenAndLanguageHelpers) {
    EXPECT_EQ(Localizator::ConvertLanguage("KO"), SystemLanguage::Korean);
    // Tokens are case-sensitive: the lower-case form is not recognized.
    EXPECT_EQ(Localizator::ConvertLanguage("ko"), SystemLanguage::Unknown);
    EXPECT_EQ(Localizator::SafeConvertLanguage(SystemLanguage::ChineseSimplified), SystemLanguage::Chinese);
    EXPECT_EQ(Localizator::SafeConvertLanguage(SystemLanguage::German), SystemLanguage::German);
    EXPECT_TRUE(Localizator::IsEastLanguage(SystemLanguage::Japanese));
    const std::vector<std::string> items{"a", "b"};
    EXPECT_EQ(Localizator::WriteArray(items), "[\"a\"; \"b\"; ]");
    // The items go to the log on lines of their own, with the label in front, so the second one
    // reads "Tokens: b".
    Localizator::WriteArrayToLog("Tokens:", items);
    EXPECT_TRUE(log->Contains(LogType::Log, "Tokens: b"));
}

}  // namespace
}  // namespace localizator_test
