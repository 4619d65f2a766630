/*
 * Reads and writes an item's owned flag and purchase source in PlayerPrefs, under keys ending in
 * its id, and announces a change of the flag once it is saved.
 */
#include "shell/ItemShop.h"

#include "platform/core/Debug.h"
#include "platform/store/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace ZevaZoz::ShopData {

void ItemShop::ReportMissingId() const {
    if (id.empty()) engine::Debug::LogError("ID товара не заполнен!");
}

bool ItemShop::StoredStatus() const { return PlayerPrefs::GetInt(STATUS_KEY + id, 1) != 0; }

bool ItemShop::IsBought() const {
    ReportMissingId();
    return StoredStatus();
}

void ItemShop::SetIsBought(bool value) {
    ReportMissingId();
    // A flag never written reads as owned, so setting it to true stops here: nothing is written or
    // raised.
    if (value == StoredStatus()) return;
    PlayerPrefs::SetInt(STATUS_KEY + id, value ? 1 : 0);
    PlayerPrefs::Save();
    onChangeStatusItem.Raise();
}

std::string ItemShop::sourcePurchase() const { return PlayerPrefs::GetString(SOURCE_KEY + id, ""); }

void ItemShop::SetSourcePurchase(const std::string& source) {
    PlayerPrefs::SetString(SOURCE_KEY + id, source);
    PlayerPrefs::Save();
}

void ItemShop::SetBoughtFromSource(bool statusPurchase, const std::string& inputSourcePurchase) {
    const std::string stored = sourcePurchase();
    if (!stored.empty() && stored != inputSourcePurchase && IsBought()) return;
    // The source goes first, so that a subscriber woken by the flag's change already reads the new
    // source.
    SetSourcePurchase(inputSourcePurchase);
    SetIsBought(statusPurchase);
}

void ItemShop::SetBoughtMandatory(bool statusPurchase) { SetIsBought(statusPurchase); }

}  // namespace ZevaZoz::ShopData
