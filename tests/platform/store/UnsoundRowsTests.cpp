/*
 * Prepares prefs.db by raw SQL before any store opens it, then checks what the store makes of its
 * rows. One test runs once for each entry of a table of bad rows, placed beside four good ones;
 * the other gives the prefs table additional columns. Both change a setting, save and open the
 * file again, so that reading and writing back are covered together.
 */
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/store/StoreTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// The three columns without their constraints, as another tool may have made the table.
constexpr const char* kLooseTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value);";

struct UnsoundRow {
    const char* name;
    const char* table;  // CREATE TABLE statement
    const char* row;    // the VALUES of the one row that is no setting
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// struct's bytes.
void PrintTo(const UnsoundRow& row, std::ostream* out) { *out << row.name; }

// The loose table serves where the constraints of kPrefsTable would refuse the insert: a null
// kind, a null value or an unknown kind. A null key passes even there, since SQLite allows NULL in
// a TEXT PRIMARY KEY. The value column has no declared type, so SQLite keeps '0.5' as text.
const UnsoundRow kUnsoundRows[] = {
    {"NullKey", kPrefsTable, "(NULL, 'int', 1)"},
    {"NullKind", kLooseTable, "('lost', NULL, 1)"},
    {"NullValue", kLooseTable, "('lost', 'int', NULL)"},
    {"BlobKey", kPrefsTable, "(x'6c6f7374', 'int', 1)"},
    {"UnknownKind", kLooseTable, "('lost', 'blob', x'00')"},
    {"TextForInt", kPrefsTable, "('lost', 'int', 'loud')"},
    {"IntBeyond32Bits", kPrefsTable, "('lost', 'int', 4294967296)"},
    {"RealForInt", kPrefsTable, "('lost', 'int', 2.5)"},
    {"TextForFloat", kPrefsTable, "('lost', 'float', '0.5')"},
    {"RealBeyondFloatRange", kPrefsTable, "('lost', 'float', 1e300)"},
    {"IntForString", kPrefsTable, "('lost', 'string', 5)"},
    {"BlobForString", kPrefsTable, "('lost', 'string', x'00')"},
};

class UnsoundRowTest : public StoreTest, public ::testing::WithParamInterface<UnsoundRow> {};

// The sound rows are read, the other one skipped and logged; the file stays in use, and a copy of
// it with the skipped row is kept aside once.
TEST_P(UnsoundRowTest, IsSkippedAndTheOtherRowsKept) {
    // The temporary closes its connection at the end of this statement, before the bytes are read
    // for the later comparison.
    RawDatabase(PrefsPath())
        .Execute(std::string(GetParam().table) +
                 "INSERT INTO prefs VALUES ('MoneyAmount', 'int', 1200), ('zoom', 'float', 0.5), "
                 "('whole', 'float', 2), ('CurrentShip', 'string', 'frigate'), " +
                 GetParam().row + ";");
    const std::string original = ReadBytes(PrefsPath());
    {
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("MoneyAmount"), 1200);
        EXPECT_EQ(store->GetFloat("zoom"), 0.5f);
        // This value is stored as the integer 2: a float setting accepts it, while an int setting
        // does not accept 2.5.
        EXPECT_EQ(store->GetFloat("whole"), 2.0f);
        EXPECT_EQ(store->GetString("CurrentShip"), "frigate");
        EXPECT_FALSE(store->HasKey("lost"));
        const auto errors = Errors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("skipped the row"));
        EXPECT_THAT(errors[0], HasSubstr(PrefsPath().string()));

        const auto copies = DamagedFiles();
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(ReadBytes(copies[0]), original);
        store->SetInt("MoneyAmount", 1250);
        EXPECT_TRUE(store->Save());
    }
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("MoneyAmount"), 1250);
    EXPECT_EQ(reopened->GetString("CurrentShip"), "frigate");
    // Still the one error and the one copy of the first opening: the second adds neither.
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(DamagedFiles().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Rows, UnsoundRowTest, ::testing::ValuesIn(kUnsoundRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, APrefsTableWithMoreColumnsIsRead) {
    // The additional column "changed" comes first, so a store that read columns by position would
    // take it for the key.
    RawDatabase(PrefsPath())
        .Execute(
            "CREATE TABLE prefs (changed INTEGER DEFAULT 0, key TEXT PRIMARY KEY, kind TEXT NOT NULL, "
            "value NOT NULL, note TEXT);"
            "INSERT INTO prefs (key, kind, value, note) VALUES ('MoneyAmount', 'int', 1200, 'coins');");
    {
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("MoneyAmount"), 1200);
        store->SetString("CurrentShip", "frigate");
        EXPECT_TRUE(store->Save());
    }
    auto reopened = OpenStore();
    EXPECT_EQ(reopened->GetInt("MoneyAmount"), 1200);
    EXPECT_EQ(reopened->GetString("CurrentShip"), "frigate");
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(DamagedFiles().empty());
}

}  // namespace
}  // namespace engine
