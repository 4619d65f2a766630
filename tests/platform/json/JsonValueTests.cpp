/*
 * Pins the strict JSON value and its parser and writer. Json::Deserialize returns an empty
 * optional for bad or too deeply nested text, while a wrong cast or a write to the wrong kind
 * throws InvalidCastError. The tests go from text to value, through casts, lookups and changes,
 * and back to text. Integers and reals stay distinct on the whole way, and dictionaries keep the
 * order in which keys were first added. Nesting is bounded by Json::MaxDepth, which the stack test
 * relies on.
 */
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>

#include "platform/json/InvalidCastError.h"
#include "platform/json/Json.h"
#include "platform/json/JsonValue.h"

namespace engine {
namespace {

using List = JsonValue::List;
using Dictionary = JsonValue::Dictionary;

TEST(JsonValueTest, DeserializesEveryKind) {
    // Whether a number becomes an integer or a real depends on how it is written and on its size:
    // 42 is an integer, 160.0 and 1e3 are reals despite their whole values, and one past the int64
    // maximum falls back to a real.
    const struct {
        const char* text;
        JsonValue expected;
    } cases[] = {
        {"null", JsonValue()},
        {" true ", true},
        {"false", false},
        {"42", 42},
        {"-7", -7},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", 9223372036854775808.0},  // past int64: a real
        {"2.5", 2.5},
        {"1e3", 1000.0},
        {"160.0", 160.0},
        {R"("h\u00e9 \"x\"\n")", "h\xc3\xa9 \"x\"\n"},
        {"[]", List()},
        {"{}", Dictionary()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = Json::Deserialize(c.text);
        ASSERT_TRUE(value.has_value());
        // The kind is compared on its own so that a failure shows whether the number was read as
        // the wrong kind or with the wrong value.
        EXPECT_EQ(value->Kind(), c.expected.Kind());
        EXPECT_EQ(*value, c.expected);
    }
}

TEST(JsonValueTest, DeserializesNestedStructures) {
    auto value = Json::Deserialize(
        R"({"fleet":[{"name":"Destroyer","size":2},{"name":"Carrier","size":5,"hits":[1,3]}],)"
        R"("grid":{"width":10,"height":10},"ready":false})");
    ASSERT_TRUE(value.has_value());
    const auto& fleet = value->Find("fleet")->AsList();
    ASSERT_EQ(fleet.size(), 2u);
    EXPECT_EQ(fleet[0].Find("name")->AsString(), "Destroyer");
    EXPECT_EQ(fleet[1].Find("size")->AsInteger(), 5);
    EXPECT_EQ(fleet[1].Find("hits")->Items()[1].AsInteger(), 3);
    // The height was parsed as the integer 10; AsReal accepts integers too.
    EXPECT_EQ(value->Find("grid")->Find("height")->AsReal(), 10.0);
    EXPECT_FALSE(value->Find("ready")->AsBool());
    // Find returns a null pointer for an absent key, so a chain may only be dereferenced where the
    // key is known to exist.
    EXPECT_EQ(value->Find("grid")->Find("depth"), nullptr);
    EXPECT_FALSE(fleet[0].Contains("hits"));
    EXPECT_EQ(fleet[0].Find("name")->Find("x"), nullptr);  // not a dictionary
}

TEST(JsonValueTest, InvalidTextGivesNothing) {
    // One level more than the limit, to be refused, while the text of exactly MaxDepth levels
    // further down must be accepted.
    const std::string tooDeep = std::string(Json::MaxDepth + 1, '[') + std::string(Json::MaxDepth + 1, ']');
    // The list mixes literals with a std::string, so c_str() gives its elements one common type.
    // The raw byte FF is there because it can never occur in UTF-8, and 1e400 because it is beyond
    // the range of a double.
    for (const std::string text : {"", "   ", "{", "[1,]", R"({"a":1,})", "nul", "1 2", "{'a':1}", R"("open)",
                                   "[1] x", R"({"a" 1})", "\"\xff\"", "NaN", "1e400", tooDeep.c_str()}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Json::Deserialize(text).has_value());
    }
    const std::string deepest = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_TRUE(Json::Deserialize(deepest).has_value());
}

TEST(JsonValueTest, NestingPastTheLimitIsRefusedHoweverDeep) {
    // Far more levels than a parser that recursed without a limit could be expected to survive, so
    // the depth has to be checked on the way down and not after the whole text is read.
    constexpr std::size_t kDeep = 200000;
    std::string objects;
    for (std::size_t i = 0; i < kDeep; ++i) objects += R"({"a":)";
    objects += "1" + std::string(kDeep, '}');
    // Closed and unclosed texts are both tried, so refusal must not depend on ever reaching a
    // closing bracket.
    const std::string refused[] = {std::string(kDeep, '[') + std::string(kDeep, ']'), objects,
                                   std::string(kDeep, '['), std::string(kDeep, '[') + "1"};
    for (const auto& text : refused) {
        // The trace shows just the first eight characters, since these texts are hundreds of
        // thousands of characters long.
        SCOPED_TRACE(text.substr(0, 8));
        EXPECT_FALSE(Json::Deserialize(text).has_value());
    }
    // Brackets inside a text are no nesting.
    const std::string inText = "[\"" + std::string(kDeep, '[') + "\"]";
    EXPECT_TRUE(Json::Deserialize(inText).has_value());
}

// The game thread's stack is small under the sanitizers; a value of the deepest accepted nesting
// is read, copied, written and freed well within it.
TEST(JsonValueTest, TheDeepestValueIsHandledWithinTheGameThreadsStack) {
    std::string text;
    // Each pass opens a list and a dictionary, two levels, so half of MaxDepth passes reach the
    // limit when it is even. Mixing the two kinds takes both container paths through reading,
    // copying, writing and freeing.
    for (int i = 0; i < Json::MaxDepth / 2; ++i) text += R"([{"a":)";
    text += "1";
    for (int i = 0; i < Json::MaxDepth / 2; ++i) text += "}]";
    // The lambda captures nothing so that it can convert to the plain function pointer
    // pthread_create takes; the text arrives through the void pointer instead.
    const auto work = [](void* argument) -> void* {
        const std::string& text = *static_cast<const std::string*>(argument);
        auto value = Json::Deserialize(text);
        EXPECT_TRUE(value.has_value());
        // A plain return is used because ASSERT macros work only in functions returning void, and
        // this one must return a pointer.
        if (!value) return nullptr;
        const JsonValue copy = *value;
        // The text was built without spaces, so compact output must match it exactly. Both the
        // value and its copy are destroyed on this thread, which puts freeing under the same stack
        // limit.
        EXPECT_EQ(Json::Serialize(copy), text);
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // The limit of 1 MiB has to be set before the thread is created.
    pthread_attr_setstacksize(&attributes, 1024 * 1024);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, work, &text), 0);
    // The thread reads the local text, so it must be joined before this function returns.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
}

TEST(JsonValueTest, CastsToAnotherKindThrow) {
    static_assert(std::is_base_of_v<std::runtime_error, InvalidCastError>);
    // Pairs each target kind with the accessor that casts to it. Null has no accessor, so a null
    // value must fail every cast in the table.
    const std::pair<JsonKind, std::function<void(const JsonValue&)>> casts[] = {
        {JsonKind::Bool, [](const JsonValue& v) { v.AsBool(); }},
        {JsonKind::Integer, [](const JsonValue& v) { v.AsInteger(); }},
        {JsonKind::Real, [](const JsonValue& v) { v.AsReal(); }},
        {JsonKind::String, [](const JsonValue& v) { v.AsString(); }},
        {JsonKind::List, [](const JsonValue& v) { v.AsList(); }},
        {JsonKind::Dictionary, [](const JsonValue& v) { v.AsDictionary(); }},
    };
    const JsonValue values[] = {JsonValue(), true, 3, 2.5, "text", List{1}, Dictionary{{"a", 1}}};
    for (const auto& value : values) {
        for (const auto& [target, cast] : casts) {
            SCOPED_TRACE(Json::Serialize(value) + " as kind " + std::to_string(static_cast<int>(target)));
            // An integer read as a real is the single conversion allowed between kinds; the
            // reverse, 2.5 as an integer, must throw.
            const bool allowed =
                value.Kind() == target || (target == JsonKind::Real && value.Kind() == JsonKind::Integer);
            try {
                cast(value);
                // Reached only when the cast did not throw, so a forbidden cast that slips through
                // fails here.
                EXPECT_TRUE(allowed);
            } catch (const InvalidCastError& e) {
                EXPECT_FALSE(allowed);
                EXPECT_STREQ(e.what(), "Specified cast is not valid.");
            }
        }
    }
    EXPECT_EQ(JsonValue(3).AsReal(), 3.0);
}

TEST(JsonValueTest, DictionariesKeepInsertionOrder) {
    // The repeated key keeps its first position but takes the last value, so alpha stays second
    // and reads 4.
    auto value = Json::Deserialize(R"({"zulu":1,"alpha":2,"mike":3,"alpha":4})");
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(Json::Serialize(*value), R"({"zulu":1,"alpha":4,"mike":3})");

    // Setting an existing key replaces the value where it stands, even with another kind, while a
    // new key goes to the end.
    value->Set("zulu", "first");
    value->Set("bravo", List{});
    std::string keys;
    for (const auto& [key, item] : value->Entries()) keys += key + ",";
    EXPECT_EQ(keys, "zulu,alpha,mike,bravo,");
    EXPECT_EQ(value->Find("zulu")->AsString(), "first");
}

TEST(JsonValueTest, SerializesCompactlyAndReadsBack) {
    JsonValue value;
    value.Set("name", "Carrier \"X\"\\\n\t\x01");
    value.Set("size", 5);
    value.Set("angle", 160.0);
    value.Set("speed", 12.5);
    value.Set("sunk", false);
    value.Set("owner", nullptr);
    // Set returns the stored value and not the dictionary, so Add appends the empty list to cells,
    // giving [1,-2,0.25,[]]. JsonNode differs: its Set returns the node itself.
    value.Set("cells", List{1, -2, 0.25}).Add(List{});
    value.Set("meta", Dictionary{{"b", 1}, {"a", "x"}});

    const std::string text = Json::Serialize(value);
    // 160.0 keeps its fraction in the text. Written as 160 it would read back as an integer, and
    // the kind would be lost on the round trip.
    EXPECT_EQ(text, R"({"name":"Carrier \"X\"\\\n\t\u0001","size":5,"angle":160.0,"speed":12.5,"sunk":false,)"
                    R"("owner":null,"cells":[1,-2,0.25,[]],"meta":{"b":1,"a":"x"}})");
    auto back = Json::Deserialize(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);
    EXPECT_TRUE(back->Find("angle")->IsReal());
}

TEST(JsonValueTest, MutationNeedsTheMatchingKind) {
    // As long as a value is null, the first Add or Set decides its kind.
    JsonValue list;
    list.Add(1);
    EXPECT_TRUE(list.IsList());
    EXPECT_THROW(list.Set("a", 1), InvalidCastError);
    // Iterating is lenient where writing is strict: Entries on a list and Items on a dictionary
    // are empty and do not throw.
    EXPECT_TRUE(list.Entries().empty());

    JsonValue dictionary;
    dictionary.Set("a", 1);
    EXPECT_TRUE(dictionary.IsDictionary());
    EXPECT_THROW(dictionary.Add(1), InvalidCastError);
    EXPECT_TRUE(dictionary.Items().empty());
    EXPECT_THROW(JsonValue("text").Add(1), InvalidCastError);
}

}  // namespace
}  // namespace engine
