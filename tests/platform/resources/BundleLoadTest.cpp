/*
 * Runs a real package through the whole loading path: the file is fetched, inflated, kept in the
 * cache and read as a tar archive of scenes. The load tests work on a temporary copy of the
 * package and step the engine until the load is done, then look at its error, its progress and the
 * cache. The last two tests drive the archive reader and the inflater directly with damaged, cut
 * or oversized input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/resources/BundleCache.h"
#include "platform/resources/BundleLoad.h"
#include "platform/resources/GzipInflater.h"
#include "platform/resources/TarArchive.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::BundleCache;
using engine::BundleLoad;

// The game's packaged bundle: a compressed archive of two scene files.
const fs::path kPackage = fs::path(NB_ASSETS_DIR) / "StreamingAssets" / "AssetBundles" / "Linux" / "package";
constexpr std::uint32_t kArchiveCrc = 2729543954u;

// A file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The expectations report a bad package but do not stop the caller, which then goes on with
// whatever output there is.
std::string Inflated(const std::string& package) {
    engine::GzipInflater inflater(BundleLoad::kMaxArchiveBytes);
    EXPECT_TRUE(inflater.Feed(package));
    EXPECT_TRUE(inflater.finished());
    return inflater.TakeOutput();
}

class BundleLoadTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        // The copy can be deleted by a test to make fetching impossible while the packaged file
        // stays untouched. The address handed to the loader is its plain path.
        url = source.Write("package", ReadAll(kPackage)).string();
    }
    // Steps at most 20 frames, a third of a second of engine time, so a load that hangs fails the
    // test instead of blocking it. The load is returned either way.
    std::shared_ptr<BundleLoad> Load(int version, std::uint32_t crc) {
        auto load = BundleLoad::LoadFromCacheOrDownload(url, version, crc);
        for (int i = 0; i < 20 && !load->IsDone(); ++i) engine->Step(1.0 / 60);
        EXPECT_TRUE(load->IsDone());
        return load;
    }
    testing_support::TempDir source;
    std::string url;
};

TEST_F(BundleLoadTest, ADownloadIsCachedForItsVersionAndTheCacheAnswersThatVersionOnly) {
    EXPECT_FALSE(BundleCache::IsCached(url));
    auto load = Load(1, kArchiveCrc);
    ASSERT_EQ(load->error(), "");
    EXPECT_EQ(load->assetBundle()->GetAllScenePaths(),
              (std::vector<std::string>{"Scenes/Loca_1.scene", "Scenes/menu.scene"}));
    EXPECT_EQ(load->Progress(), 1.0f);
    EXPECT_TRUE(BundleCache::IsCached(url));

    // With the source gone, a load can succeed only from the cache.
    fs::remove(url);
    EXPECT_EQ(Load(1, kArchiveCrc)->error(), "");
    // A CRC of 0 asks for no check, so the cached copy is accepted here too.
    EXPECT_EQ(Load(1, 0)->error(), "");
    EXPECT_NE(Load(2, kArchiveCrc)->error(), "");  // another version is fetched, and the file is gone

    EXPECT_TRUE(BundleCache::ClearCache());
    EXPECT_FALSE(BundleCache::IsCached(url));
}

// A damaged copy is fetched again: found by its CRC, or, without a CRC to check, by reading it.
TEST_F(BundleLoadTest, ADamagedCachedCopyIsFetchedAgain) {
    for (const std::uint32_t crc : {kArchiveCrc, 0u}) {
        SCOPED_TRACE(crc);
        log->Clear();
        // The 15 bytes are shorter than one 512-byte tar header, which is why the warning below
        // speaks of an entry header.
        ASSERT_TRUE(BundleCache::Store(url, 1, "not the archive"));
        auto load = Load(1, crc);
        EXPECT_EQ(load->error(), "");
        // The cache holds the inflated archive rather than the package, so the repaired copy is
        // compared with the inflated bytes.
        EXPECT_EQ(BundleCache::Find(url, 1, kArchiveCrc), Inflated(ReadAll(kPackage)));
        // The warning belongs to the path without a CRC, where the damage shows only on reading;
        // with a CRC this message must be absent.
        EXPECT_EQ(log->Contains(engine::LogType::Warning,
                                "BundleCache: the cached copy of " + url +
                                    " cannot be read (the archive ends inside an entry header); it is "
                                    "dropped and the package loaded again"),
                  crc == 0);
    }
}

TEST_F(BundleLoadTest, AFailedLoadKeepsTheProgressItReached) {
    fs::remove(url);
    auto load = Load(1, kArchiveCrc);
    EXPECT_NE(load->error(), "");
    EXPECT_EQ(load->Progress(), 0.0f);
}

TEST_F(BundleLoadTest, WithoutADataFolderNothingIsCached) {
    // The fixture has already started the engine with a data folder, so it is started again for
    // the changed option to count.
    options.dataDir = "";
    StartEngine();
    EXPECT_EQ(Load(1, kArchiveCrc)->error(), "");
    EXPECT_FALSE(BundleCache::IsCached(url));
    EXPECT_TRUE(BundleCache::Folder().empty());
    EXPECT_TRUE(log->lines().empty());  // nothing to warn about: there is no cache to keep it in
}

TEST(TarArchive, ReadsTheFilesAndRefusesADamagedHeaderOrACutEntry) {
    const std::string archive = Inflated(ReadAll(kPackage));
    std::string error;
    const auto files = engine::TarArchive::Read(archive, error);
    ASSERT_TRUE(files) << error;
    ASSERT_EQ(files->size(), 2u);  // the folder entry is skipped
    EXPECT_EQ((*files)[1].path, "Scenes/menu.scene");
    EXPECT_EQ((*files)[1].data, "{\"scene\": \"menu\"}\n");

    std::string damaged = archive;
    // Byte 600 is byte 88 of the header at 512, within the 100-byte name field. The flipped bit no
    // longer agrees with the header's checksum.
    damaged[600] ^= 0x20;  // inside the second header's name
    EXPECT_FALSE(engine::TarArchive::Read(damaged, error));
    EXPECT_EQ(error, "an entry header of the archive is damaged");
    // Headers at 0 (the folder), 512 and 1536; the first file's bytes from 1024.
    EXPECT_FALSE(engine::TarArchive::Read(archive.substr(0, 1030), error));
    EXPECT_EQ(error, "the archive ends inside an entry");
    // This leaves 64 bytes of the header at 1536, while the cut at 1030 left a whole header but
    // only 6 bytes of the file's data.
    EXPECT_FALSE(engine::TarArchive::Read(archive.substr(0, 1600), error));
    EXPECT_EQ(error, "the archive ends inside an entry header");
}

TEST(GzipInflater, RefusesDataAfterTheStreamAndOutputBeyondItsLimit) {
    const std::string package = ReadAll(kPackage);
    engine::GzipInflater trailing(BundleLoad::kMaxArchiveBytes);
    EXPECT_FALSE(trailing.Feed(package + "more"));
    EXPECT_EQ(trailing.error(), "data after the end of the compressed stream");

    engine::GzipInflater small(1000);  // the archive inflates to 10240 bytes
    EXPECT_FALSE(small.Feed(package));
    EXPECT_EQ(small.error(), "the compressed stream inflates beyond its limit");

    engine::GzipInflater pieces(BundleLoad::kMaxArchiveBytes);  // fed a byte at a time, as a slow download
    // An unfinished stream is no error: each byte must be accepted, and only the end of the input
    // makes the stream finished.
    for (char c : package) ASSERT_TRUE(pieces.Feed(std::string(1, c)));
    EXPECT_TRUE(pieces.finished());
    EXPECT_EQ(pieces.output().size(), 10240u);
}

}  // namespace
