/*
 * Pins the forgiving JSON view: reading never fails, so a wrong key, index, kind or text yields
 * null, zero, false or empty instead of an error. Writing is strict, and a node that already holds
 * one kind throws when it is used as another. The tests parse or build a small tree, read it
 * through chained lookups and conversions, and compare its compact text. The last test fixes value
 * semantics: changing one node leaves the nodes taken from it or assigned from it as they were.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/json/InvalidCastError.h"
#include "platform/json/JsonNode.h"

namespace engine {
namespace {

TEST(JsonNodeTest, MissingKeysAndIndexesReadAsNull) {
    const JsonNode root = JsonNode::Parse(R"({"fleet":{"ships":[1,2]},"name":"x"})");
    ASSERT_TRUE(root.IsObject());
    // Covers the ways a lookup can miss: an absent key, a chain through nodes that are themselves
    // missing, an index one past the end, a key on a text, an index on an object, and a lookup in
    // the result of a failed parse. Callers can therefore chain lookups without checking each
    // step.
    const JsonNode missing[] = {
        root["absent"],
        root["absent"]["deeper"][3],
        root["fleet"]["ships"][2],
        root["name"]["key"],
        root["fleet"][0],
        root[0],
        JsonNode::Parse("not json")["a"],
    };
    for (const auto& node : missing) {
        EXPECT_TRUE(node.IsNull());
        EXPECT_EQ(node.Value(), "");
        EXPECT_EQ(node.AsInt(), 0);
        EXPECT_FALSE(node.AsBool());
        EXPECT_EQ(node.Count(), 0u);
    }
    EXPECT_EQ(root["fleet"]["ships"][1].AsInt(), 2);
    EXPECT_TRUE(root.HasKey("name"));
    EXPECT_FALSE(root.HasKey("absent"));
}

TEST(JsonNodeTest, ParseFailsToNull) {
    // Starting from an object shows that a failed TryParse overwrites its output with null and
    // does not leave the earlier value in place.
    JsonNode out = JsonNode::Object();
    EXPECT_FALSE(JsonNode::TryParse("{\"a\":", out));
    EXPECT_TRUE(out.IsNull());
    EXPECT_TRUE(JsonNode::Parse("").IsNull());
    EXPECT_TRUE(JsonNode::TryParse("[true]", out));
    EXPECT_TRUE(out[0].AsBool());
}

TEST(JsonNodeTest, ViewsConvertBetweenTextNumbersAndBooleans) {
    // Texts and numbers convert by different rules. A text must be a whole int to give one, so
    // "12.5", " 12" and "99999999999" read as 0, while the number 3.7 is cut toward zero to 3 and
    // 1e10 is capped at INT_MAX. A text is true only when it spells true in either case, so "12"
    // is false although the number 12 is true.
    const struct {
        const char* json;
        const char* value;
        int asInt;
        double asDouble;
        bool asBool;
    } cases[] = {
        {R"("12")", "12", 12, 12.0, false},
        {R"("x")", "x", 0, 0.0, false},
        {R"("2048")", "2048", 2048, 2048.0, false},
        {R"("-5")", "-5", -5, -5.0, false},
        {R"("12.5")", "12.5", 0, 12.5, false},
        {R"(" 12")", " 12", 0, 0.0, false},
        {R"("99999999999")", "99999999999", 0, 99999999999.0, false},
        {R"("true")", "true", 0, 0.0, true},
        {R"("TRUE")", "TRUE", 0, 0.0, true},
        {R"("False")", "False", 0, 0.0, false},
        {R"("")", "", 0, 0.0, false},
        {"3.7", "3.7", 3, 3.7, true},
        {"-3.7", "-3.7", -3, -3.7, true},
        {"12", "12", 12, 12.0, true},
        {"160.0", "160", 160, 160.0, true},
        {"0", "0", 0, 0.0, false},
        {"1e10", "1e+10", INT_MAX, 1e10, true},
        {"true", "true", 1, 1.0, true},
        {"false", "false", 0, 0.0, false},
        {"null", "", 0, 0.0, false},
        {"[1,2]", "[1,2]", 0, 0.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        // Wrapping the value under a key sends each case through a lookup, the way a field of a
        // message is read.
        const JsonNode node = JsonNode::Parse(R"({"v":)" + std::string(c.json) + "}")["v"];
        EXPECT_EQ(node.Value(), c.value);
        EXPECT_EQ(node.AsInt(), c.asInt);
        EXPECT_DOUBLE_EQ(node.AsDouble(), c.asDouble);
        EXPECT_FLOAT_EQ(node.AsFloat(), static_cast<float>(c.asDouble));
        EXPECT_EQ(node.AsBool(), c.asBool);
    }
}

TEST(JsonNodeTest, ListsKeysAndChildrenInOrder) {
    const JsonNode root = JsonNode::Parse(R"({"z":1,"a":"two","m":[3,4]})");
    EXPECT_EQ(root.Count(), 3u);
    // The keys are deliberately not alphabetical, so a sorted container underneath would fail
    // here.
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"z", "a", "m"}));
    std::string values;
    for (const auto& child : root.Children()) values += child.Value() + ";";
    EXPECT_EQ(values, "1;two;[3,4];");

    const JsonNode list = root["m"].AsArray();
    EXPECT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.Children()[1].AsInt(), 4);
    EXPECT_TRUE(list.Keys().empty());
    // An object, a number and a missing node each become an empty array, so a loop over AsArray
    // needs no kind check first.
    for (const auto& notList : {root, root["z"], root["absent"]}) {
        EXPECT_TRUE(notList.AsArray().IsArray());
        EXPECT_EQ(notList.AsArray().Count(), 0u);
    }
}

TEST(JsonNodeTest, WritesCompactJson) {
    JsonNode message = JsonNode::Object();
    // Set and Add return the node they were called on, which is what makes the chain work. The
    // float 0.1f must be written as 0.1, not as the longer decimal it becomes when widened to
    // double, and 160.0 loses its fraction.
    message.Set("name", "Carrier \"X\"\n")
        .Set("size", 5)
        .Set("hit", 12.5)
        .Set("angle", 160.0)
        .Set("ratio", 0.1f)
        .Set("alive", true)
        .Set("cells", JsonNode::Array().Add(1).Add(std::string("b2")).Add(JsonNode::Object()))
        .Set("owner", JsonNode());
    EXPECT_EQ(message.ToString(),
              R"({"name":"Carrier \"X\"\n","size":5,"hit":12.5,"angle":160,"ratio":0.1,"alive":true,)"
              R"("cells":[1,"b2",{}],"owner":null})");
    EXPECT_EQ(JsonNode::Parse(R"({ "b" : [1, 2.5, "x"], "a" : null })").ToString(),
              R"({"b":[1,2.5,"x"],"a":null})");
    EXPECT_EQ(JsonNode().ToString(), "null");
}

TEST(JsonNodeTest, WritingNeedsAMatchingKind) {
    // A null node takes its kind from the first write: Set makes it an object, Add makes it an
    // array. After that the other call throws.
    JsonNode object;
    object.Set("a", 1);
    EXPECT_TRUE(object.IsObject());
    EXPECT_THROW(object.Add(1), InvalidCastError);
    JsonNode array;
    array.Add(1);
    EXPECT_TRUE(array.IsArray());
    EXPECT_THROW(array.Set("a", 1), InvalidCastError);
}

TEST(JsonNodeTest, ChangesDoNotReachOtherNodes) {
    JsonNode root = JsonNode::Parse(R"({"grid":{"size":10}})");
    // Both nodes are taken before the change below, so they must still see size 10 once root's
    // grid has become 3.
    const JsonNode grid = root["grid"];
    const JsonNode copy = root;

    root.Set("grid", 3);
    EXPECT_EQ(grid["size"].AsInt(), 10);
    EXPECT_EQ(copy["grid"]["size"].AsInt(), 10);
    EXPECT_EQ(root["grid"].AsInt(), 3);

    JsonNode child = copy["grid"];
    child.Set("mines", 4);
    EXPECT_FALSE(copy["grid"].HasKey("mines"));
    EXPECT_EQ(child.ToString(), R"({"size":10,"mines":4})");

    // The node is stored as it was before the call, so the result nests one level and does not
    // contain itself without end.
    root.Set("self", root);
    EXPECT_EQ(root.ToString(), R"({"grid":3,"self":{"grid":3}})");
}

}  // namespace
}  // namespace engine
