/*
 * Turns a line-by-line JSON journal into readable call strings, one entry for each line in file
 * order.
 */
#include "support/StandInJournal.h"

#include <fstream>

#include "platform/json/Json.h"

namespace testing_support {

std::vector<std::string> StandInJournalCalls(const std::filesystem::path& journal) {
    std::vector<std::string> calls;
    std::ifstream in(journal);
    for (std::string line; std::getline(in, line);) {
        const auto value = engine::Json::Deserialize(line);
        const auto* method = value ? value->Find("method") : nullptr;
        const auto* args = value ? value->Find("args") : nullptr;
        // The method must be a string, while the arguments may be any JSON value. The fallback
        // still adds an entry, so counts and positions stay true to the journal.
        if (method && method->IsString() && args)
            calls.push_back(method->AsString() + " " + engine::Json::Serialize(*args));
        else
            calls.push_back(line);
    }
    return calls;
}

}  // namespace testing_support
