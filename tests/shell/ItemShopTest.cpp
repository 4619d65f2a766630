/*
 * Checks how shop items keep their owned status and purchase source in PlayerPrefs, how a
 * consumable announces a grant, and how a migrator carries an old flag over. Status is stored
 * under the item's id, so separate ItemShop objects with the same id see the same state, which the
 * migrator test depends on. The fixture counts status events to tell a real change from a repeated
 * write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/store/PlayerPrefs.h"
#include "shell/AbstractMigratorItemShop.h"
#include "shell/ItemConsumableShop.h"
#include "shell/ItemShop.h"
#include "support/EngineFixture.h"

namespace {

using engine::PlayerPrefs;
using ZevaZoz::ShopData::ItemConsumableShop;
using ZevaZoz::ShopData::ItemShop;

class ItemShopTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        item.id = "no_ads";
        item.onChangeStatusItem.Subscribe([this] { ++changes; });
    }

    ItemShop item;
    int changes = 0;
};

// A missing key reads as owned, so setting true first is no change: no key is written and no event
// is sent. Setting false is the first real change.
TEST_F(ItemShopTest, AnItemNeverWrittenIsOwnedAndOnlyAChangeIsStoredAndAnnounced) {
    EXPECT_TRUE(item.IsBought());
    item.SetIsBought(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("itemShopStatus_no_ads"));
    EXPECT_EQ(changes, 0);

    item.SetIsBought(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(item.IsBought());
    StartEngine();  // saved at once: the next run reads it back
    // The default of 7 tells a stored 0 apart from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt("itemShopStatus_no_ads", 7), 0);
}

TEST_F(ItemShopTest, ASourceCannotTakeAwayOrRelabelAnItemOwnedThroughAnother) {
    struct Step {
        bool status;
        std::string source;
        bool bought;
        std::string storedSource;
        int changes;
    };
    // The rows build on each other, and `changes` is the running total. Rows three and four leave
    // it at 2, because a refused source and a repeated status announce nothing.
    const Step steps[] = {
        {false, "A", false, "A", 1},  // a fresh item reads owned, so locking it is a change
        {true, "A", true, "A", 2},
        {false, "B", true, "A", 2},  // owned through A: B is refused
        {true, "B", true, "A", 2},
    };
    for (const Step& s : steps) {
        item.SetBoughtFromSource(s.status, s.source);
        EXPECT_EQ(item.IsBought(), s.bought) << s.source << s.status;
        EXPECT_EQ(item.GetSourceItemPurchase(), s.storedSource) << s.source << s.status;
        EXPECT_EQ(changes, s.changes) << s.source << s.status;
    }
    // An item that is not owned takes any source.
    item.SetBoughtMandatory(false);
    // The mandatory setter removes ownership whatever the source, but leaves "A" stored until
    // another source is accepted.
    EXPECT_EQ(item.GetSourceItemPurchase(), "A");
    item.SetBoughtFromSource(true, "B");
    EXPECT_TRUE(item.IsBought());
    EXPECT_EQ(PlayerPrefs::GetString("sourcePurchase_no_ads"), "B");
}

TEST_F(ItemShopTest, AnItemWithoutIdLogsOnEveryAccessAndStillWorks) {
    ItemShop unnamed;
    EXPECT_TRUE(unnamed.IsBought());
    unnamed.SetIsBought(false);
    EXPECT_FALSE(unnamed.IsBought());
    // One line for each of the three calls above, the setter included.
    EXPECT_EQ(log->Count("ID товара не заполнен!"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("itemShopStatus_", 7), 0);
}

TEST_F(ItemShopTest, AGrantRunsEverySubscriberInTheirOrder) {
    ItemConsumableShop coins;
    coins.id = "daily";
    coins.valueConsumable = 50;
    // This grant is lost to later subscribers: `paid` ends up with the results of the second call
    // only.
    coins.PurchaseItem();  // nobody listens yet
    std::vector<int> paid;
    coins.onPurchasedData.Subscribe([&] { paid.push_back(1); });
    coins.onPurchasedData.Subscribe([&] { paid.push_back(coins.ValueConsumable()); });
    coins.PurchaseItem();
    EXPECT_EQ(paid, (std::vector<int>{1, 50}));
}

// Reads an older key holding 1 for owned.
class OldKeyMigrator : public ZevaZoz::Extensions::AbstractMigratorItemShop {
public:
    // Only a value of 1 migrates as owned; another number carries over as not owned.
    void LoadOldPrefsStatus() override { SetDataStatus(PlayerPrefs::GetInt(idPrefs) == 1, "migration"); }
};

TEST_F(ItemShopTest, AMigratorCarriesTheOldStatusOverWithItsSource) {
    PlayerPrefs::SetInt("old_no_ads", 0);
    auto* migrator = engine::GameObject::Create("Migrator")->AddComponent<OldKeyMigrator>();
    migrator->idPrefs = "old_no_ads";
    migrator->data = std::make_shared<ItemShop>();
    migrator->data->id = "no_ads";
    migrator->LoadOldPrefsStatus();
    // `item` is not the object the migrator wrote to, so this reads the result through the shared
    // id.
    EXPECT_FALSE(item.IsBought());
    EXPECT_EQ(item.GetSourceItemPurchase(), "migration");
    migrator->SetDataStatus(true);
    EXPECT_TRUE(item.IsBought());
}

}  // namespace
