/*
 * Pins the conversion between UTF-8 and UTF-16, for good text and for ill-formed input. One case
 * struct feeds two parameterized suites: the first converts both ways, the second only from UTF-8,
 * because a replacement character cannot lead back to the bytes it replaced.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/java/Utf16.h"

using engine::Utf16;

namespace {

struct Utf16Case {
    const char* name;
    std::string utf8;
    std::u16string utf16;
};

class Utf16RoundTrip : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf16RoundTrip, ConvertsBothWays) {
    EXPECT_EQ(Utf16::FromUtf8(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(Utf16::ToUtf8(GetParam().utf16), GetParam().utf8);
}

// The embedded NUL case gives the length 3 explicitly, since a string built from the bare literal
// would end at the NUL and hold just "a".
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf16RoundTrip,
    ::testing::Values(Utf16Case{"empty", "", u""}, Utf16Case{"ascii", "abc", u"abc"},
                      Utf16Case{"embeddedNul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
                      Utf16Case{"twoAndThreeBytes", "\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
                      Utf16Case{"beyondTheBmp", "\xF0\x9F\x9A\xA2!", u"\U0001F6A2!"},
                      Utf16Case{"lastCodePoint", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"}),
    [](const auto& info) { return std::string(info.param.name); });

class Utf8IllFormed : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf8IllFormed, BecomesReplacementCharacters) {
    EXPECT_EQ(Utf16::FromUtf8(GetParam().utf8), GetParam().utf16);
}

// One U+FFFD is expected per rejected byte, not per broken sequence: the truncated E2 82 gives two
// and the encoded surrogate ED A0 80 gives three.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8IllFormed,
    ::testing::Values(Utf16Case{"strayContinuation", "a\x80z", u"a\uFFFDz"},
                      Utf16Case{"truncated", "a\xE2\x82", u"a\uFFFD\uFFFD"},
                      Utf16Case{"overlong", "\xC0\xAF", u"\uFFFD\uFFFD"},
                      Utf16Case{"encodedSurrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
                      Utf16Case{"beyondUnicode", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
                      Utf16Case{"invalidLead", "\xFF", u"\uFFFD"}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected literal is split because "\xBDb" would be read as one longer hex escape.
TEST(Utf16, LoneSurrogatesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf16::ToUtf8(std::u16string{u'a', char16_t(0xD800), u'b', char16_t(0xDC00)}),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD");
}

}  // namespace
