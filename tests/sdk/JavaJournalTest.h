#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/StandInJournal.h"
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

    // The journalled calls, as testing_support::StandInJournalCalls gives them.
    std::vector<std::string> Calls() const { return testing_support::StandInJournalCalls(journal); }

    std::filesystem::path journal;
};

}  // namespace sdk_test
