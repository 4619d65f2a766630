#include <gtest/gtest.h>

#include "platform/render/MeshLibrary.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class MeshLibraryTest : public testing_support::EngineTest {};

// A mesh is made on its first lookup and kept; an unknown name has none; a new run starts empty.
TEST_F(MeshLibraryTest, MakesEachMeshOnceAndKnowsOnlyItsNames) {
    StartEngine();
    int made = 0;
    MeshLibrary::Register("tri", [&] {
        ++made;
        Mesh mesh;
        mesh.vertices = {{{0, 0, 0}}, {{3, 4, 0}}, {{0, 0, 1}}};
        mesh.indices = {0, 1, 2};
        return mesh;
    });
    EXPECT_EQ(made, 0);
    const Mesh* tri = MeshLibrary::Find("tri");
    ASSERT_NE(tri, nullptr);
    EXPECT_FLOAT_EQ(tri->Radius(), 5);
    EXPECT_EQ(MeshLibrary::Find("tri"), tri);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(MeshLibrary::Find("missing"), nullptr);
    StartEngine();
    EXPECT_EQ(MeshLibrary::Find("tri"), nullptr);
}

}  // namespace
