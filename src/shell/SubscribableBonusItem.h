#pragma once
#include <memory>
#include <string>

#include "shell/AbstractBonusItem.h"
#include "shell/ItemShop.h"

namespace ZevaZoz::DailyBonusManager {

// The release-date bonus: its item stays locked until the release date and is owned from then
// on. The date text is kept under "ReleaseDateString" + the item's id, starting as the asset's.
class SubscribableBonusItem : public AbstractBonusItem {
public:
    static constexpr const char* dateFormat = "MM/dd/yyyy HH:mm";
    static constexpr const char* RELEASE_DATE_KEY = "ReleaseDateString";

    std::string releaseDateString;  // in dateFormat, UTC
    std::shared_ptr<ShopData::ItemShop> shopData;

    // The stored text, stored from the asset first when absent.
    std::string ReleaseDateString();
    // Stores a changed text and raises onChangeReleaseDate in every case. Neither access saves.
    void SetReleaseDateString(const std::string& value);

    // ReleaseDateString read exactly in dateFormat; another form throws std::invalid_argument.
    DateTime ReleaseDate() override;
    // The date follows its text only.
    void SetReleaseDate(DateTime) override {}

private:
    std::string Key() const { return RELEASE_DATE_KEY + shopData->Id(); }
};

}  // namespace ZevaZoz::DailyBonusManager
