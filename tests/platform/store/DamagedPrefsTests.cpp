/*
 * Opens the store on files that are broken in different ways and expects the same recovery from
 * each: the file is moved aside unchanged, one error is logged, and an empty store takes its
 * place. Each case supplies a function that writes its damage, and the shared test then opens,
 * saves and reopens the store.
 */
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/store/StoreTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

struct Damage {
    const char* name;
    // Writes the damaged prefs.db into the folder.
    void (*write)(const testing_support::TempDir& folder);
};

// GoogleTest finds this by its name and uses it to print a failing parameter.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

void WithSql(const testing_support::TempDir& folder, const std::string& sql) {
    RawDatabase(folder.path() / "prefs.db").Execute(sql);
}

const Damage kDamages[] = {
    {"GarbageBytes",
     [](const auto& folder) { folder.Write("prefs.db", "not a database " + std::string(2000, '\xa5')); }},
    {"AnotherTableLayout",
     [](const auto& folder) {
         WithSql(folder,
                 "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('volume', x'00');");
     }},
    {"OnlyOtherTables",
     [](const auto& folder) {
         WithSql(folder,
                 "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
     }},
    {"TablePagesOverwritten",
     [](const auto& folder) {
         WithSql(folder, std::string(kPrefsTable) + "INSERT INTO prefs VALUES ('volume', 'int', 3);");
         // Page 1 (the schema) stays readable; the table's pages become garbage.
         const auto path = folder.path() / "prefs.db";
         const auto size = std::filesystem::file_size(path);
         std::string bytes = ReadBytes(path);
         // SQLite's default page is 4096 bytes, so there must be more than page 1 to overwrite.
         // The assertion leaves only this function, not the test that called it.
         ASSERT_GT(size, 4096u);
         // The file keeps its length, so the damage is in the contents and not a missing end.
         bytes.replace(4096, std::string::npos, size - 4096, '\xa5');
         folder.Write("prefs.db", bytes);
     }},
};

class DamagedPrefsTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPrefsTest, IsMovedAsideAndTheStoreStartsEmpty) {
    GetParam().write(folder_);
    // Read before the store opens, because opening moves the file away.
    const std::string original = ReadBytes(PrefsPath());
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(Folder()));
        EXPECT_FALSE(store.HasKey("volume"));

        const auto aside = DamagedFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), original);
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        // The trailing space matters: the moved file's path begins with the same text, and without
        // the space it alone would match.
        EXPECT_THAT(errors[0], HasSubstr(PrefsPath().string() + " "));
        EXPECT_THAT(errors[0], HasSubstr(aside[0].string()));

        store.SetString("after", "repair");
        EXPECT_TRUE(store.Save());
    }
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetString("after"), "repair");
    // Still one error and one moved file: the replacement opens as a healthy database.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(DamagedFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedPrefsTest, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
