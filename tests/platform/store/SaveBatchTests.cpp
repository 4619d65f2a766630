/*
 * Checks when a SaveBatch lets saves through to the file, which is read by a second store opened
 * on the same folder.
 */
#include "platform/store/SaveBatch.h"
#include "platform/store/StoreTest.h"

namespace engine {
namespace {

TEST_F(StoreTest, ABatchSavesOnceItsOutermostScopeEnds) {
    auto store = OpenStore();
    {
        const SaveBatch outer(*store);
        store->SetInt("totalBattlesCount", 1);
        EXPECT_TRUE(store->Save());
        {
            const SaveBatch inner(*store);
            store->SetInt("MoneyAmount", 60);
            // Save answers true here although nothing is written yet, and the end of this inner
            // scope must not write either.
            EXPECT_TRUE(store->Save());
        }
        auto file = OpenStore();
        EXPECT_FALSE(file->HasKey("totalBattlesCount"));
        EXPECT_FALSE(file->HasKey("MoneyAmount"));
    }
    auto file = OpenStore();
    EXPECT_EQ(file->GetInt("totalBattlesCount"), 1);
    EXPECT_EQ(file->GetInt("MoneyAmount"), 60);
}

TEST_F(StoreTest, ABatchThatNoSaveAskedForWritesNothing) {
    auto store = OpenStore();
    {
        const SaveBatch batch(*store);
        store->SetInt("unsaved", 1);
    }
    EXPECT_FALSE(OpenStore()->HasKey("unsaved"));
    // The change stayed in the store after the batch, so a plain save still writes it.
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(OpenStore()->HasKey("unsaved"));
}

}  // namespace
}  // namespace engine
