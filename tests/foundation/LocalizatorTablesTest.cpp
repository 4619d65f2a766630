/*
 * Feeds the localizer XML tables written into a temporary Resources folder and checks which text a
 * key ends up with. Tables are written first and Localizator::Init follows, because Init is what
 * reads them; a test that changes a table calls Init again. The tests cover the merging of loc,
 * user_loc and fake_update_loc, the extraction of text from an element, the fallback between
 * languages and the outcome of unreadable files. Table declares the language tags, while the extra
 * files built with Lines have none and depend on those of loc.
 */
#include <gtest/gtest.h>

#include "LocalizatorTestFixture.h"

namespace localizator_test {
namespace {

using engine::LogType;
using engine::SystemLanguage;

class LocalizatorTablesTest : public LocalizatorTest {};

// Precedence holds per key and language, not per line. For "half", loc has English alone, so the
// Russian text is filled in from user_loc while the English one stays "Half" and not "Half user".
// Within a single file the later line wins, which turns "dup" into "new".
TEST_F(LocalizatorTablesTest, LastLineWinsAndLocWinsOverUserLocOverFakeUpdateLoc) {
    WriteTable("loc", Table("<Line text=\"dup\"><ru>old</ru></Line>"
                            "<Line text=\"shared\"><ru>from loc</ru></Line>"
                            "<Line text=\"dup\"><ru>new</ru></Line>"
                            "<Line text=\"half\"><en>Half</en></Line>"));
    WriteTable("user_loc", Lines("<Line text=\"shared\"><ru>from user</ru></Line>"
                                 "<Line text=\"user only\"><ru>user</ru></Line>"
                                 "<Line text=\"half\"><ru>Half ru</ru><en>Half user</en></Line>"));
    WriteTable("fake_update_loc", Lines("<Line text=\"shared\"><ru>from fake</ru></Line>"
                                        "<Line text=\"user only\"><ru>fake</ru></Line>"
                                        "<Line text=\"fake only\"><ru>fake</ru><xx>ignored</xx></Line>"));
    Localizator::Init();
    ASSERT_TRUE(Localizator::isInited());
    struct Case {
        std::string key;
        SystemLanguage language;
        std::string text;
    };
    for (const Case& c : {Case{"dup", SystemLanguage::Russian, "new"},
                          Case{"shared", SystemLanguage::Russian, "from loc"},
                          Case{"user only", SystemLanguage::Russian, "user"},
                          Case{"fake only", SystemLanguage::Russian, "fake"},
                          Case{"half", SystemLanguage::Russian, "Half ru"},
                          Case{"half", SystemLanguage::English, "Half"}})
        EXPECT_EQ(Localizator::GetString(c.key, c.language), c.text) << c.key;
    // The tag xx is not declared in the Languages section, so its element adds no entry beside the
    // Russian one.
    EXPECT_EQ(Localizator::GetStrings().at("fake only").size(), 1u);
}

TEST_F(LocalizatorTablesTest, EmptyTranslationAnswersTheKey) {
    // Both spellings of an empty element count as a translation that is present but blank. The
    // answer is then the key itself, not the not-found text.
    WriteTable("loc", Table("<Line text=\"blank\"><ru></ru><en/></Line>"));
    Localizator::Init();
    EXPECT_EQ(Localizator::GetString("blank"), "blank");
    EXPECT_EQ(Localizator::GetString("blank", SystemLanguage::English), "blank");
}

TEST_F(LocalizatorTablesTest, ATranslationIsAllTheTextWithinItsElement) {
    struct Case {
        std::string xml, text;
    };
    // Text is gathered from nested elements in document order and the markup is dropped, so a, b,
    // c and d at three depths join to "abcd". CDATA content is taken literally, which keeps <y> as
    // text, and a comment contributes nothing.
    const Case cases[] = {
        {"a<b>c</b>d", "acd"},
        {"<b>bold</b> tail", "bold tail"},
        {"a<b>b<i>c</i></b>d", "abcd"},
        {"x<![CDATA[<y>]]>z", "x<y>z"},
        {"one &amp; <!-- note -->two", "one & two"},
        {"<b/>", "k5"},  // no text at all: the key
    };
    std::string lines;
    // The key carries the index of the case, so the last one, at index 5, is expected to answer
    // "k5".
    for (std::size_t i = 0; i < std::size(cases); ++i)
        lines += "<Line text=\"k" + std::to_string(i) + "\"><ru>" + cases[i].xml + "</ru></Line>";
    WriteTable("loc", Table(lines));
    Localizator::Init();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Localizator::GetString("k" + std::to_string(i)), cases[i].text) << cases[i].xml;
}

TEST_F(LocalizatorTablesTest, MissingTextFallsBackToDefaultThenEnglishThenNotFound) {
    WriteTable("loc", Table("<Line text=\"ru en\"><ru>Privet</ru><en>Hello</en></Line>"
                            "<Line text=\"de en\"><de>Hallo</de><en>Hello</en></Line>"
                            "<Line text=\"de\"><de>Nur</de></Line>"));
    Localizator::Init();
    ASSERT_EQ(Localizator::defaultLanguage(), SystemLanguage::Russian);
    // The order is the requested language, the default one, then English. French is missing here,
    // so the Russian default answers; "de en" has no Russian and goes on to English.
    EXPECT_EQ(Localizator::GetString("ru en", SystemLanguage::French), "Privet");
    EXPECT_EQ(Localizator::GetString("de en"), "Hello");
    EXPECT_EQ(Localizator::GetString("de en", SystemLanguage::German), "Hallo");
    EXPECT_EQ(Localizator::GetString("de"), "String 'de' not found (dl: True)");
    // Without a language the question is whether the key exists at all, so a German text is
    // enough, although the lookup above found nothing it could show.
    EXPECT_TRUE(Localizator::HasString("de"));
    EXPECT_FALSE(Localizator::HasString("de", SystemLanguage::Russian));
}

TEST_F(LocalizatorTablesTest, UnknownKeyAnswersAndLogsTheNotFoundText) {
    WriteTable("loc", Table(""));
    Localizator::Init();
    EXPECT_EQ(Localizator::GetString("x"), "String 'x' not found (dl: True)");
    EXPECT_TRUE(log->Contains(LogType::Error, "Localizator: String 'x' not found (dl: True)"));

    // The "dl" part of the message tells whether a default language was loaded. The build's FR is
    // not among the available tokens, so none is and the text says False.
    UseLanguages({"FR"}, {"EN"}, SystemLanguage::French);
    Localizator::Init();
    EXPECT_EQ(Localizator::GetString("x"), "String 'x' not found (dl: False)");
}

TEST_F(LocalizatorTablesTest, BrokenTablesLeaveAnEmptyTableAndStillInit) {
    // A good table is loaded before the broken ones, so the empty table expected later also shows
    // that a failed Init drops the strings of the previous one.
    const std::string good = Table("<Line text=\"k\"><ru>v</ru></Line>");
    WriteTable("loc", good);
    Localizator::Init();
    ASSERT_TRUE(Localizator::HasString("k"));
    struct Case {
        std::string name, loc, userLoc;
        std::string broken;  // the table the engine's error line names; "": none, it is not there
    };
    // A malformed user_loc empties the table even though loc itself is good. A missing loc is the
    // one case without an engine line that names a table, hence its empty last field.
    for (const Case& c :
         {Case{"missing loc", "", "", ""}, Case{"malformed loc", good + "<body><Text>", "", "loc"},
          Case{"unknown language", "<body><Languages><Klingon tag=\"kl\"/></Languages></body>", "", "loc"},
          Case{"language without tag", "<body><Languages><Russian/></Languages></body>", "", "loc"},
          Case{"language with empty tag", "<body><Languages><Russian tag=\"\"/></Languages></body>", "",
               "loc"},
          Case{"malformed user_loc", good, "<body><Text><Line></body>", "user_loc"}}) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // The whole folder goes, since a table left by the previous run would otherwise be read
        // again and hide the failure under test.
        std::filesystem::remove_all(assets.path() / "Resources");
        if (!c.loc.empty()) WriteTable("loc", c.loc);
        if (!c.userLoc.empty()) WriteTable("user_loc", c.userLoc);
        Localizator::Init();
        // A failed load still counts as initialized, so code that waits for isInited goes on and
        // gets not-found texts.
        EXPECT_TRUE(Localizator::isInited());
        EXPECT_TRUE(Localizator::GetStrings().empty());
        EXPECT_TRUE(Logged(LogType::Error, "Localizator: Can't load loc file! ("));
        EXPECT_EQ(Logged(LogType::Error, "Localization: the table "), !c.broken.empty());
        if (!c.broken.empty()) {
            EXPECT_TRUE(Logged(LogType::Error,
                               "Localization: the table " + TableFile(c.broken) + " cannot be read: "));
        }
    }
}

TEST_F(LocalizatorTablesTest, TablesWithoutBodyAreLoggedAndSkipped) {
    WriteTable("loc", "<root/>");
    Localizator::Init();
    EXPECT_TRUE(log->Contains(LogType::Error, "Localizator: <body> tag in loc file could not found!"));
    EXPECT_TRUE(log->Contains(
        LogType::Error, "Localization: the table " + TableFile("loc") + " cannot be read: it has no <body>"));
    EXPECT_TRUE(Localizator::GetStrings().empty());

    WriteTable("loc", Table("<Line text=\"k\"><ru>v</ru></Line>"));
    // Unlike a malformed extra table, one that parses but has no body costs nothing else: the
    // strings of loc survive.
    WriteTable("fake_update_loc", "<root/>");
    Localizator::Init();
    EXPECT_TRUE(log->Contains(LogType::Error, "Localizator: <body> tag in user_loc file could not found!"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Localization: the table " + TableFile("fake_update_loc") +
                                                  " cannot be read: it has no <body>"));
    EXPECT_EQ(Localizator::GetString("k"), "v");
}

TEST_F(LocalizatorTablesTest, LastBodyAndLastSectionsCount) {
    // Three choices are nested here: the last body, and within it the last Languages and the last
    // Text section. The tag "x" was declared in the earlier Languages section alone, so it is
    // unknown by the time <x> is read. When two languages claim one tag, the first keeps it.
    WriteTable("loc", "<root><body><Text><Line text=\"k\"><en>first body</en></Line></Text></body>"
                      "<body><Languages><English tag=\"x\"/></Languages><Languages><English tag=\"en\"/>"
                      "<Russian tag=\"en\"/></Languages>"
                      "<Text><Line text=\"k\"><en>old section</en></Line></Text>"
                      "<Text><Line text=\"k\"><en>last</en><x>unknown tag</x></Line></Text></body></root>");
    Localizator::Init();
    EXPECT_EQ(Localizator::GetString("k", SystemLanguage::English), "last");
    EXPECT_FALSE(Localizator::HasString("k", SystemLanguage::Russian));  // its tag was taken by English
    EXPECT_EQ(Localizator::GetStrings().at("k").size(), 1u);
}

TEST_F(LocalizatorTablesTest, InitStringsHardEmptiesTheTable) {
    WriteTable("loc", Table("<Line text=\"k\"><ru>v</ru></Line>"));
    Localizator::Init();
    // The loc file is still on disk, so the missing key shows that this call clears the strings
    // without reading them in again.
    Localizator::InitStringsHard();
    EXPECT_FALSE(Localizator::HasString("k"));
}

}  // namespace
}  // namespace localizator_test
