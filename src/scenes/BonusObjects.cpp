/*
 * Creates the scene objects that run the bonuses and gives each component its data as soon as it
 * is added. Each bonus handler shares an object with the container that lists it. The widgets of
 * BuildDailyBonus must exist before this runs, or they miss the handlers' first check.
 */
#include "scenes/BonusObjects.h"

#include "platform/core/GameObject.h"
#include "sdk/DateTimeUTCRequestManager.h"
#include "shell/ContainerConsumableBonusHandlers.h"
#include "shell/ContainerSubscribableBonusHandlers.h"
#include "shell/ShopAssets.h"
#include "shell/WynSubscribableBonusDateParser.h"

namespace scenes {

using engine::GameObject;
using namespace ZevaZoz::DailyBonusManager;

void BuildBonusObjects() {
    GameObject::Create("DateTimeUTCRequestManager")->AddComponent<DateTimeUTCRequestManager>();

    auto* consumables = GameObject::Create("ConsumableBonusHandlers");
    auto* daily = consumables->AddComponent<ConsumableBonusHandler>();
    daily->consumableBonus = ShopAssets::DailyBonus();
    consumables->AddComponent<ContainerConsumableBonusHandlers>()->handlers = {daily};

    auto* subscribables = GameObject::Create("SubscribableBonusHandlers");
    auto* release = subscribables->AddComponent<SubscribableBonusHandler>();
    release->subscribableBonus = ShopAssets::ReleaseBonus();
    subscribables->AddComponent<ContainerSubscribableBonusHandlers>()->handlers = {release};

    // Takes the same ReleaseBonus() as the handler above; a bonus missing from this list gets no
    // dates from the parser.
    GameObject::Create("WynSubscribableBonusDateParser")
        ->AddComponent<WynSubscribableBonusDateParser>()
        ->contents = {ShopAssets::ReleaseBonus()};
}

}  // namespace scenes
