#pragma once
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/EngineFixture.h"
#include "support/TestJavaVm.h"

namespace sdk_test {

// An engine test on the real JVM whose Java stand-ins journal every call in a temporary file.
class JavaJournalTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        testing_support::TestJavaVm::Require();
        journal = data.path() / "journal.jsonl";
        testing_support::TestJavaVm::SetProperty("navalbattle.journal", journal.string());
    }
    void TearDown() override {
        testing_support::TestJavaVm::SetProperty("navalbattle.journal", "");
        EngineTest::TearDown();
    }

    // The journalled calls, each as its method, a blank and its arguments as JSON:
    // generateLogEvent ["b",{"k":"v"}]. A line that does not read is kept whole.
    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        std::ifstream in(journal);
        for (std::string line; std::getline(in, line);) {
            const auto value = engine::Json::Deserialize(line);
            const auto* method = value ? value->Find("method") : nullptr;
            const auto* args = value ? value->Find("args") : nullptr;
            if (method && method->IsString() && args)
                calls.push_back(method->AsString() + " " + engine::Json::Serialize(*args));
            else
                calls.push_back(line);
        }
        return calls;
    }

    std::filesystem::path journal;
};

}  // namespace sdk_test
