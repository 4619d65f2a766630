#include <gtest/gtest.h>

#include "LocalizatorTestFixture.h"

namespace localizator_test {
namespace {

class LocalizeTokensTest : public LocalizatorTest {
protected:
    void SetUp() override {
        LocalizatorTest::SetUp();
        WriteTable("loc", Table("<Line text=\"k1\"><ru>a much longer text</ru></Line>"
                                "<Line text=\"long key 2\"><ru>s</ru></Line>"));
        Localizator::Init();
    }
};

TEST_F(LocalizeTokensTest, ReplacesEachWellFormedTokenInPlace) {
    struct Case {
        std::string source, expected;
    };
    const std::string unclosed = [] {
        std::string text;
        for (int i = 0; i < 20000; ++i) text += "[ab 1";
        return text;
    }();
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

}  // namespace
}  // namespace localizator_test
