/*
 * Exercises the SDK's file helpers on a temporary folder, then the way VQFiles and VQNetwork keep
 * one instance across scenes. The file tests compare the disk with the engine log, since Create
 * and Delete report their outcome there. The scene test adds rival copies of both components and
 * checks which objects survive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "sdk/VQFiles.h"
#include "sdk/VQNetwork.h"
#include "support/EngineFixture.h"

namespace {

using engine::LogType;
using VQUtils::VQFiles;
using VQUtils::VQNetwork;
namespace fs = std::filesystem;

class VQFilesTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }
    // Reads in binary so that bytes compare exactly. A file that cannot be opened reads as an
    // empty string.
    static std::string ReadAll(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    testing_support::TempDir files;
};

TEST_F(VQFilesTest, CreateMakesTheFolderAndReplacesTheContent) {
    const std::string folder = (files.path() / "saves" / "slot 1").string();
    const std::string path = folder + "/notes.txt";
    // Neither level of the folder has been made here, so Create must build both, one of them with
    // a blank in its name.
    VQFiles::Create(folder, "notes.txt", "first");
    VQFiles::Create(folder, "notes.txt",
                    "\xD0\xB2\xD1\x82\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB9");  // Cyrillic, no BOM
    EXPECT_EQ(ReadAll(path), "\xD0\xB2\xD1\x82\xD0\xBE\xD1\x80\xD0\xBE\xD0\xB9");
    EXPECT_EQ(log->Count("VQFiles: Created file: " + path), 2);
}

TEST_F(VQFilesTest, CreateFailureThrowsAndLogsNothing) {
    // A plain file stands where the folder should be, so the folder cannot be made.
    const fs::path notAFolder = files.Write("plain.txt", "x");
    EXPECT_ANY_THROW(VQFiles::Create(notAFolder.string(), "notes.txt", "y"));
    EXPECT_TRUE(log->lines().empty());
}

TEST_F(VQFilesTest, DeleteRemovesAFileOrWarnsOfAMissingOne) {
    const std::string path = files.Write("old.txt", "x").string();
    VQFiles::Delete(path);
    // The second call finds the file gone and must warn rather than throw.
    VQFiles::Delete(path);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(log->Contains(LogType::Log, "VQFiles: " + path + " deleted successfully!"));
    EXPECT_TRUE(log->Contains(LogType::Warning, "VQFiles: " + path + " not found!"));
}

template <class T>
std::size_t Alive() {
    return engine::FindObjectsOfType<T>().size();
}

TEST_F(VQFilesTest, UtilitiesKeepTheirFirstInstanceAcrossScenes) {
    auto both = [] {
        // Two copies per scene test both kinds of duplicate: one beside the first instance in the
        // same scene, and one arriving while that instance lives on from an earlier scene.
        for (int i = 0; i < 2; ++i) {
            engine::GameObject::Create("VQNetwork")->AddComponent<VQNetwork>();
            engine::GameObject::Create("VQFiles")->AddComponent<VQFiles>();
        }
    };
    engine::SceneManager::SetBuildList({{"first", both}, {"second", both}});
    // Raised before any component exists, so finding it lowered after the boot shows that
    // registering an instance resets it.
    VQNetwork::S().stopDownload = true;
    engine->Boot(0);
    engine->StepFrames(1);
    EXPECT_FALSE(VQNetwork::S().stopDownload);  // cleared by the instance that registered
    // Kept as Refs, which test false once their object is destroyed, so the checks after the scene
    // change can tell survival from replacement.
    const engine::Ref<VQNetwork> firstNetwork = VQNetwork::S().Instance;
    const engine::Ref<VQFiles> firstFiles = VQFiles::S().Instance;

    VQNetwork::S().stopDownload = true;
    engine::SceneManager::LoadScene("second");
    engine->StepFrames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "second");
    EXPECT_TRUE(firstNetwork);
    EXPECT_TRUE(firstFiles);
    EXPECT_EQ(VQNetwork::S().Instance, firstNetwork);
    EXPECT_EQ(VQFiles::S().Instance, firstFiles);
    EXPECT_EQ(Alive<VQNetwork>(), 1u);
    EXPECT_EQ(Alive<VQFiles>(), 1u);
    EXPECT_TRUE(VQNetwork::S().stopDownload);  // a later copy leaves it
}

}  // namespace
