/*
 * Hands the old ownership status to the item, with or without its source; without an item, nothing
 * happens.
 */
#include "shell/AbstractMigratorItemShop.h"

namespace ZevaZoz::Extensions {

void AbstractMigratorItemShop::SetDataStatus(bool status) {
    if (data) data->SetBoughtMandatory(status);
}

void AbstractMigratorItemShop::SetDataStatus(bool status, const std::string& idSource) {
    if (data) data->SetBoughtFromSource(status, idSource);
}

}  // namespace ZevaZoz::Extensions
