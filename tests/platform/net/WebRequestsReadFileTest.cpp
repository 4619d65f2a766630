/*
 * Checks that WebRequests::ReadFile accepts plain paths and file URLs, and that a failed read
 * returns false with the output emptied.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"
#include "platform/net/WebRequests.h"

namespace engine {
namespace {

TEST(WebRequestsReadFile, ReadsPlainPathsAndFileUrls) {
    testing_support::TempDir folder;
    const std::string path = folder.Write("level 1.json", "{\"waves\":3}").string();
    struct Case {
        std::string input;
        bool readable;
    };
    const Case cases[] = {
        {path, true},
        {folder.FileUrl("level 1.json"), true},
        {"file://localhost" + folder.FileUrl("level 1.json").substr(7), true},
        {(folder.path() / "missing.json").string(), false},
        {folder.FileUrl("missing.json"), false},
        {folder.path().string(), false},
        {"file://", false},
    };
    for (const auto& c : cases) {
        // Old text in the output shows whether a failed read clears it.
        std::string out = "stale";
        EXPECT_EQ(WebRequests::ReadFile(c.input, out), c.readable) << c.input;
        EXPECT_EQ(out, c.readable ? "{\"waves\":3}" : "") << c.input;
    }
}

}  // namespace
}  // namespace engine
