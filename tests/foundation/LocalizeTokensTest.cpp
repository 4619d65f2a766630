/*
 * Checks Localizator::Localize, which swaps [key] tokens inside a text for their translations. A
 * well-formed token with an unknown key turns into the not-found text, while anything malformed is
 * left as it stands. SetUp loads a small table; the second test writes its own and calls Init
 * again before it looks anything up.
 */
#include <gtest/gtest.h>

#include "LocalizatorTestFixture.h"

namespace localizator_test {
namespace {

class LocalizeTokensTest : public LocalizatorTest {
protected:
    void SetUp() override {
        LocalizatorTest::SetUp();
        // One translation is longer than its token and the other shorter, so text behind a
        // replacement moves in both directions and a stale offset would spoil the next token.
        WriteTable("loc", Table("<Line text=\"k1\"><ru>a much longer text</ru></Line>"
                                "<Line text=\"long key 2\"><ru>s</ru></Line>"));
        Localizator::Init();
    }
};

TEST_F(LocalizeTokensTest, ReplacesEachWellFormedTokenInPlace) {
    struct Case {
        std::string source, expected;
    };
    // This makes 100,000 characters with 20,000 opening brackets and no closing one. Scanning to
    // the end from each bracket would take quadratic time.
    const std::string unclosed = [] {
        std::string text;
        for (int i = 0; i < 20000; ++i) text += "[ab 1";
        return text;
    }();
    // In "[[k1]]" the inner pair forms the token, as a bracket cannot be part of a key, and the
    // outer pair stays. "[]" is well formed and asks for the empty key.
    for (const Case& c : {Case{"Go [k1] and [long key 2]!", "Go a much longer text and s!"},
                          Case{"[long key 2][k1]", "sa much longer text"},
                          Case{"no tokens here", "no tokens here"},
                          Case{"[a-b] [k1", "[a-b] [k1"},
                          Case{"[[k1]]", "[a much longer text]"},
                          Case{"[nope]", "String 'nope' not found (dl: True)"},
                          Case{"<[]>", "<String '' not found (dl: True)>"},
                          Case{unclosed, unclosed}})
        EXPECT_EQ(Localizator::Localize(c.source), c.expected) << c.source.substr(0, 40);
}

TEST_F(LocalizeTokensTest, KeysAreWordCharactersOfAnyScript) {
    struct Case {
        std::string key;  // also the source "[key]"; empty `text`: left as it is
        std::string text;
    };
    const Case cases[] = {
        {"ключ", "key ru"},
        {"café", "precomposed"},
        {"cafe\u0301", "combining mark"},
        {"日本語 ٣", "ideographs and an Arabic-Indic digit"},
        {"名前_２", "fullwidth digit"},
        {"a\u00A0b", "no-break space"},
        {"\U0001D41A\u203F\U0001D7CE", "astral letter, undertie, astral digit"},
        {"ключ-1", ""},
        {"€", ""},
        {"\U0001F600", ""},
        {"a\xD0", ""},         // a lead byte without its continuation
        {"\xC1\x81", ""},      // an overlong "A"
        {"\xED\xA0\x80", ""},  // a surrogate
    };
    std::string lines;
    // Keys that must be refused are written too, with a blank translation. If one were taken for a
    // token, its brackets would vanish from the result, so an unchanged source shows that it was
    // not.
    for (const Case& c : cases) lines += "<Line text=\"" + c.key + "\"><ru>" + c.text + "</ru></Line>";
    WriteTable("loc", Table(lines));
    Localizator::Init();
    for (const Case& c : cases) {
        const std::string source = "<[" + c.key + "]>";
        EXPECT_EQ(Localizator::Localize(source), c.text.empty() ? source : "<" + c.text + ">") << c.key;
    }
}

}  // namespace
}  // namespace localizator_test
