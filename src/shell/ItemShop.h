#pragma once
#include <string>

#include "platform/core/Event.h"

namespace ZevaZoz::ShopData {

// An unlockable item, shared by every scene. Its owned flag and the source that set it last live
// in the store and are read on every access; a flag never written reads as owned.
class ItemShop {
public:
    static constexpr const char* STATUS_KEY = "itemShopStatus_";
    static constexpr const char* SOURCE_KEY = "sourcePurchase_";

    std::string id;
    // Raised after the owned flag changed.
    engine::Event<> onChangeStatusItem;

    const std::string& Id() const { return id; }

    bool IsBought() const;
    // Stores and saves the flag and raises onChangeStatusItem, only when it changes.
    void SetIsBought(bool value);

    std::string sourcePurchase() const;
    void SetSourcePurchase(const std::string& source);  // saves at once

    // Applies only when no source is stored, the stored source is this one, or the item is not
    // owned: an item owned through another source cannot be taken away or re-labelled.
    void SetBoughtFromSource(bool statusPurchase, const std::string& inputSourcePurchase);
    // Writes the flag whatever the source; the stored source stays.
    void SetBoughtMandatory(bool statusPurchase);
    std::string GetSourceItemPurchase() const { return sourcePurchase(); }

private:
    bool StoredStatus() const;
    void ReportMissingId() const;
};

}  // namespace ZevaZoz::ShopData
