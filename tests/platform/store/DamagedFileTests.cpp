/*
 * Moves a damaged database aside three times with the same timestamp and checks that each copy
 * keeps its own name and contents, with the journal following the first.
 */
#include <chrono>
#include <filesystem>

#include "platform/store/DamagedFile.h"
#include "platform/store/StoreTest.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

TEST_F(StoreTest, DamagedFilesGetFreeNamesAndKeepTheirJournal) {
    // A fixed time makes the names collide, so the second and third need the suffixes -2 and -3.
    const auto when = sys_days{year{2024} / 1 / 2} + hours{3} + minutes{4} + seconds{5};
    const fs::path dir = folder_.path();
    const char* expected[] = {"prefs.db.damaged-20240102T030405Z", "prefs.db.damaged-20240102T030405Z-2",
                              "prefs.db.damaged-20240102T030405Z-3"};
    const char* contents[] = {"first", "second", "third"};
    folder_.Write("prefs.db-journal", "journal");

    for (int i = 0; i < 3; ++i) {
        folder_.Write("prefs.db", contents[i]);
        EXPECT_EQ(DamagedFile::MoveAside(dir / "prefs.db", when), dir / expected[i]);
        EXPECT_FALSE(fs::exists(dir / "prefs.db"));
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ReadBytes(dir / expected[i]), contents[i]);
    // The journal was written once, before the first move, so it must carry the first copy's name.
    EXPECT_EQ(ReadBytes(dir / (std::string(expected[0]) + "-journal")), "journal");
    EXPECT_FALSE(fs::exists(dir / "prefs.db-journal"));
}

}  // namespace
}  // namespace engine
