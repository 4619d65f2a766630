/*
 * Calls static methods of a small Java probe class through JavaClass and checks both what Java
 * received and what came back. Each test gets its own handle from the fixture. A call answers with
 * a value and an optional error, so most failure tests check both: the default value and the text
 * of the error. Several of them then make one more good call, because a Java exception left
 * pending in JNI would spoil whatever follows. The parameterised suites cover text conversion and
 * argument lists that do not fit their descriptor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/java/JavaClass.h"
#include "support/TestJavaVm.h"

using engine::JavaClass;
using engine::JavaStringMap;
using testing::HasSubstr;
using testing_support::TestJavaVm;

namespace {

constexpr const char* kProbe = "navalbattle.test.JavaProbe";
constexpr const char* kStringToString = "(Ljava/lang/String;)Ljava/lang/String;";

class JavaClassTest : public ::testing::Test {
protected:
    void SetUp() override { probe = TestJavaVm::Class(kProbe); }
    JavaClass probe;
};

// codeUnits is the length Java sees, in UTF-16 units, not the number of bytes or of visible
// characters.
struct TextCase {
    const char* name;
    std::string text;
    int codeUnits;
};

class JavaTextRoundTrip : public JavaClassTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(JavaTextRoundTrip, ArrivesAsUtf16AndComesBackWhole) {
    // The length is asked first because an echo alone could hide a wrong conversion that is undone
    // on the way back.
    const auto units = probe.CallStaticInt("codeUnits", "(Ljava/lang/String;)I", {GetParam().text});
    EXPECT_EQ(units.value, GetParam().codeUnits) << units.error.value_or("");
    const auto echoed = probe.CallStaticString("echo", kStringToString, {GetParam().text});
    ASSERT_TRUE(echoed.ok()) << *echoed.error;
    EXPECT_EQ(echoed.value, GetParam().text);
}

// The Cyrillic word is 14 bytes but 7 units. The ship emoji is 4 bytes and becomes a surrogate
// pair, so "ship " with its 5 units gives 5 + 2 = 7. The embedded NUL needs the explicit length 3,
// since a plain literal would end at "a".
INSTANTIATE_TEST_SUITE_P(
    Texts, JavaTextRoundTrip,
    ::testing::Values(TextCase{"empty", "", 0}, TextCase{"ascii", "VQEvents", 8},
                      TextCase{"cyrillic", "\xD0\xBA\xD0\xBE\xD1\x80\xD0\xB0\xD0\xB1\xD0\xBB\xD1\x8C", 7},
                      TextCase{"beyondTheBmp", "ship \xF0\x9F\x9A\xA2", 7},
                      TextCase{"embeddedNul", std::string("a\0b", 3), 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JavaClassTest, PassesIntsAndBooleansAndReturnsThem) {
    EXPECT_EQ(probe.CallStaticInt("add", "(II)I", {40, 2}).value, 42);
    EXPECT_EQ(probe.CallStaticInt("add", "(II)I", {-7, 2}).value, -5);
    EXPECT_FALSE(probe.CallStaticBoolean("not", "(Z)Z", {true}).value);
    EXPECT_TRUE(probe.CallStaticBoolean("not", "(Z)Z", {false}).value);
}

TEST_F(JavaClassTest, VoidCallReachesJava) {
    // This must hold before the next line means anything: lastRecorded reads back what Java
    // stored, and after a failed call that would not be this text.
    ASSERT_TRUE(probe.CallStaticVoid("record", "(Ljava/lang/String;)V", {"seen"}).ok());
    EXPECT_EQ(probe.CallStaticString("lastRecorded", "()Ljava/lang/String;").value, "seen");
}

TEST_F(JavaClassTest, StringMapArrivesAsHashMapWithItsPairs) {
    // The pairs are given out of order and with an empty key and value. The expected text lists
    // them by key: the empty one first, then caption, then network.
    const JavaStringMap pairs = {{"network", "vk"}, {"caption", "\xF0\x9F\x9A\xA2 won"}, {"", ""}};
    const auto described = probe.CallStaticString(
        "describeWith", "(Ljava/lang/String;Ljava/util/HashMap;)Ljava/lang/String;", {"share", pairs});
    ASSERT_TRUE(described.ok()) << *described.error;
    EXPECT_EQ(described.value, "share{=, caption=\xF0\x9F\x9A\xA2 won, network=vk}");
    // An empty map still arrives as a map object, printed as "{}", and not as null.
    EXPECT_EQ(probe.CallStaticString("describe", "(Ljava/util/HashMap;)Ljava/lang/String;", {JavaStringMap{}})
                  .value,
              "{}");
}

TEST_F(JavaClassTest, LaterPutOfTheSameKeyWins) {
    // Both pairs have to reach Java in their order for "second" to win. A std::map built from the
    // same list would keep "first".
    const auto described = probe.CallStaticString("describe", "(Ljava/util/HashMap;)Ljava/lang/String;",
                                                  {JavaStringMap{{"k", "first"}, {"k", "second"}}});
    EXPECT_EQ(described.value, "{k=second}");
}

TEST_F(JavaClassTest, NullStringResultReadsEmpty) {
    // A null String is not an error. It reads as "", so a caller cannot tell it from an empty Java
    // string by the value.
    const auto result = probe.CallStaticString("nullText", "()Ljava/lang/String;");
    EXPECT_TRUE(result.ok());
    EXPECT_EQ(result.value, "");
}

TEST_F(JavaClassTest, MissingClassGivesErrorAndTheNextLookupWorks) {
    const auto missing = JavaClass::Find("navalbattle.test.NoSuchClass");
    EXPECT_FALSE(missing.value.valid());
    ASSERT_TRUE(missing.error);
    // The error carries both the name that was asked for and the Java exception behind it.
    EXPECT_THAT(*missing.error, HasSubstr("class not found: navalbattle.test.NoSuchClass"));
    EXPECT_THAT(*missing.error, HasSubstr("NoClassDefFoundError"));
    // Fails if the failed lookup left its exception pending.
    EXPECT_TRUE(JavaClass::Find(kProbe).ok());
}

TEST_F(JavaClassTest, EmptyHandleAnswersDefaults) {
    // A default-constructed handle names no class. The call still returns, with 0 instead of the
    // sum 3, and with an error.
    const JavaClass none;
    const auto result = none.CallStaticInt("add", "(II)I", {1, 2});
    EXPECT_EQ(result.value, 0);
    EXPECT_TRUE(result.error);
}

TEST_F(JavaClassTest, MissingMethodGivesDefaultAndErrorAndTheNextCallWorks) {
    const auto missing = probe.CallStaticInt("noSuchMethod", "()I");
    EXPECT_EQ(missing.value, 0);
    ASSERT_TRUE(missing.error);
    // The message joins class, method and descriptor, so a wrong descriptor can be told from a
    // wrong name.
    EXPECT_THAT(*missing.error, HasSubstr("method not found: navalbattle.test.JavaProbe.noSuchMethod()I"));
    EXPECT_THAT(*missing.error, HasSubstr("NoSuchMethodError"));
    // Right name, wrong descriptor: also missing.
    EXPECT_TRUE(probe.CallStaticInt("add", "(I)I", {1}).error);
    EXPECT_EQ(probe.CallStaticInt("add", "(II)I", {1, 2}).value, 3);
}

TEST_F(JavaClassTest, ThrowingMethodGivesDefaultAndExceptionTextAndTheNextCallWorks) {
    const auto thrown = probe.CallStaticBoolean("failing", "(Ljava/lang/String;)Z", {"boom"});
    EXPECT_FALSE(thrown.value);
    // error is an optional, and comparing it with text also fails when it is empty, so no separate
    // check is needed.
    EXPECT_EQ(thrown.error, "java.lang.IllegalStateException: boom");
    const auto text = probe.CallStaticString("failingText", "()Ljava/lang/String;");
    EXPECT_EQ(text.value, "");
    EXPECT_EQ(text.error, "java.lang.UnsupportedOperationException: no text");
    EXPECT_EQ(probe.CallStaticString("echo", kStringToString, {"after"}).value, "after");
}

// args are what the caller passes, descriptor is what the method claims to take, and error is a
// part of the message expected when the two disagree.
struct MismatchCase {
    const char* name;
    const char* method;
    const char* descriptor;
    std::vector<engine::JavaArg> args;
    const char* error;
};

class JavaCallMismatch : public JavaClassTest, public ::testing::WithParamInterface<MismatchCase> {};

// Calling through JNI with the wrong kinds would be undefined behaviour: these never reach Java.
TEST_P(JavaCallMismatch, IsRefusedBeforeTheCall) {
    // The probe's own call counter tells whether Java was entered. Reading it must not raise it,
    // or the two reads here and below could not be equal.
    const int callsBefore = probe.CallStaticInt("calls", "()I").value;
    const auto result = probe.CallStaticInt(GetParam().method, GetParam().descriptor, GetParam().args);
    EXPECT_EQ(result.value, 0);
    ASSERT_TRUE(result.error);
    EXPECT_THAT(*result.error, HasSubstr(GetParam().error));
    EXPECT_EQ(probe.CallStaticInt("calls", "()I").value, callsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, JavaCallMismatch,
    ::testing::Values(
        MismatchCase{"wrongResultKind", "not", "(Z)Z", {true}, "does not return I"},
        MismatchCase{"stringForInt", "add", "(II)I", {"1", 2}, "argument 1 is a String, the parameter is I"},
        MismatchCase{
            "booleanForInt", "add", "(II)I", {1, true}, "argument 2 is a boolean, the parameter is I"},
        MismatchCase{"tooFewArguments", "add", "(II)I", {1}, "1 arguments given for 2 parameters"},
        MismatchCase{"malformedDescriptor", "add", "(II", {1, 2}, "malformed JNI descriptor"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
