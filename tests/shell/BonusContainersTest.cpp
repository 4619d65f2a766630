/*
 * Checks the two containers that find a bonus handler by its bonus item. The first test loads
 * another scene to see which containers survive and that lookups still work there; the second puts
 * a destroyed handler in the list and follows the search.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "shell/BonusTest.h"
#include "shell/ContainerConsumableBonusHandlers.h"
#include "shell/ContainerSubscribableBonusHandlers.h"

namespace {

using engine::GameObject;
using engine::Ref;
using namespace ZevaZoz::DailyBonusManager;

class BonusContainersTest : public shell_test::BonusTest {};

TEST_F(BonusContainersTest, TheFirstContainerOfEachKindIsKeptWithItsHandlersAcrossScenes) {
    engine::SceneManager::SetBuildList({{"one", nullptr}, {"two", nullptr}});
    engine->Boot(0);
    auto bonus = std::make_shared<ConsumableBonusItem>();
    auto* handler =
        Create<ConsumableBonusHandler>([&](ConsumableBonusHandler& h) { h.consumableBonus = bonus; });
    // The container sits on its handler's own object, so keeping that object across the load keeps
    // the handler too.
    auto* first = handler->gameObject().AddComponent<ContainerConsumableBonusHandlers>();
    first->handlers = {handler};
    Ref<GameObject> second = GameObject::Create("Second");
    second->AddComponent<ContainerConsumableBonusHandlers>();
    Ref<ContainerSubscribableBonusHandlers> other =
        GameObject::Create("Other")->AddComponent<ContainerSubscribableBonusHandlers>();

    engine::SceneManager::LoadScene("two");
    engine->StepFrames(2);
    EXPECT_FALSE(second);
    ASSERT_TRUE(ContainerConsumableBonusHandlers::S().instance);
    EXPECT_EQ(ContainerConsumableBonusHandlers::S().instance->GetCurrencyHandler(bonus), handler);
    // Each kind has its own instance, so this container is not a duplicate of the consumable one.
    // Its empty list gives a null result.
    EXPECT_EQ(ContainerSubscribableBonusHandlers::S().instance, other.Get());
    EXPECT_EQ(other->GetSubscribableBonusHandler(std::make_shared<SubscribableBonusItem>()), nullptr);
}

TEST_F(BonusContainersTest, AMissingEntryEndsTheSearchWithTheErrorLines) {
    auto wanted = std::make_shared<SubscribableBonusItem>();
    // Held by Ref because the object is destroyed below while the list still names it.
    Ref<SubscribableBonusHandler> gone = Create<SubscribableBonusHandler>([](SubscribableBonusHandler&) {});
    auto* kept =
        Create<SubscribableBonusHandler>([&](SubscribableBonusHandler& h) { h.subscribableBonus = wanted; });
    auto* container = GameObject::Create("Container")->AddComponent<ContainerSubscribableBonusHandlers>();
    // The match comes first, so the search returns before it reaches the other entry.
    container->handlers = {kept, gone};
    EXPECT_EQ(container->GetSubscribableBonusHandler(wanted), kept);

    engine::Destroy(&gone->gameObject());
    engine->StepFrames(1);
    // Now the dead entry is at index 0. The search stops there and returns null, although the
    // wanted handler is next at index 1.
    container->handlers = {gone, kept};
    EXPECT_EQ(container->GetSubscribableBonusHandler(wanted), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "Не найден запрашиваемый элемент в списке Handlers."));
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "The handler at index 0 is missing"));
}

}  // namespace
