/*
 * Checks that JniDescriptor::Parse splits a JNI method descriptor into its parameter types and its
 * result type, and that it yields nothing for text that is not a complete descriptor.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/java/JniDescriptor.h"

using engine::JniDescriptor;

namespace {

struct DescriptorCase {
    const char* descriptor;
    std::vector<std::string> parameters;
    std::string result;
};

// Each parameter keeps its full spelling, so a class type includes its "L" and ";" and an array
// its brackets.
class JniDescriptorParse : public ::testing::TestWithParam<DescriptorCase> {};

TEST_P(JniDescriptorParse, SplitsParametersAndResult) {
    const auto parsed = JniDescriptor::Parse(GetParam().descriptor);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->parameters, GetParam().parameters);
    EXPECT_EQ(parsed->result, GetParam().result);
}

// The last case mixes the kinds without separators: "[I" ends at its primitive letter,
// "[[Ljava/lang/Object;" only at the semicolon, and "J" stands alone.
INSTANTIATE_TEST_SUITE_P(Descriptors, JniDescriptorParse,
                         ::testing::Values(DescriptorCase{"()V", {}, "V"},
                                           DescriptorCase{"(Ljava/lang/String;Ljava/lang/String;)Z",
                                                          {"Ljava/lang/String;", "Ljava/lang/String;"},
                                                          "Z"},
                                           DescriptorCase{
                                               "(ILjava/lang/String;)V", {"I", "Ljava/lang/String;"}, "V"},
                                           DescriptorCase{"(Ljava/lang/String;Ljava/util/HashMap;)V",
                                                          {"Ljava/lang/String;", "Ljava/util/HashMap;"},
                                                          "V"},
                                           DescriptorCase{"([I[[Ljava/lang/Object;J)Ljava/lang/String;",
                                                          {"[I", "[[Ljava/lang/Object;", "J"},
                                                          "Ljava/lang/String;"}));

// The cases include a missing result, void as a parameter or array element, an unclosed list, an
// empty class name, a class name without its semicolon, an unknown letter, and text before or
// after a complete descriptor. The failing text is printed, and the loop goes on to the rest.
TEST(JniDescriptor, RejectsMalformedDescriptors) {
    for (const char* bad :
         {"", "V", "()", "(V)V", "(I", "(L;)V", "(Ljava/lang/String)V", "()VV", "(Q)V", "()[V", "I()V"})
        EXPECT_FALSE(JniDescriptor::Parse(bad)) << bad;
}

}  // namespace
