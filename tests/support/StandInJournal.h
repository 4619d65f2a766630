#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The calls a Java stand-in journalled (one {"class","method","args"} object a line), each as its
// method, a blank and its arguments as JSON: addAdListener ["VQEvents","banner"]. A line that
// does not read is kept whole; a missing file gives none.
std::vector<std::string> StandInJournalCalls(const std::filesystem::path& journal);

}  // namespace testing_support
