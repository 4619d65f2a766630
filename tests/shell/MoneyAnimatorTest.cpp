/*
 * Follows one coin from a point in the world to its end point on the canvas, and checks where it
 * starts, when it reports arrival, the icon's pulse and the clean-up. The fixture builds the
 * camera, canvas, end point, icon and coin prefab, wires them into MoneyAnimator and steps one
 * frame before the test uses it.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/system/Application.h"
#include "platform/ui/Widgets.h"
#include "shell/MoneyAnimator.h"
#include "support/EngineFixture.h"

namespace {

class MoneyAnimatorTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        // Ten units back along z, the camera sees the world origin in the middle of the screen,
        // which is where the test expects the coin.
        camera->transform().SetPosition({0, 0, -10});
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::RectTransform>();
        canvas->sizeDelta = {800, 600};
        endPoint = engine::GameObject::Create("EndPoint", &canvas->transform())
                       ->AddComponent<engine::RectTransform>();
        endPoint->anchoredPosition = {700, 550};
        icon =
            engine::GameObject::Create("Icon", &canvas->transform())->AddComponent<engine::RectTransform>();

        animator = engine::GameObject::Create("MoneyAnimator")->AddComponent<MoneyAnimator>();
        animator->cam = camera;
        animator->rectParent = canvas;
        animator->rectEndPoin = endPoint;
        animator->rectImCoin = icon;
        // The prefab is a name and a function that fills each new object. Its copies are called
        // "Coin(Clone)", the name the test looks up under the end point.
        animator->objPrefImMoney = {"Coin", [](engine::GameObject& coin) {
                                        coin.AddComponent<engine::RectTransform>();
                                        coin.AddComponent<engine::Image>()->sprite = "coin";
                                    }};
        engine->StepFrames(1);
    }

    engine::RectTransform* endPoint = nullptr;
    engine::RectTransform* icon = nullptr;
    MoneyAnimator* animator = nullptr;
};

TEST_F(MoneyAnimatorTest, CoinAppearsAtTheScreenPointFliesToTheIconAndPulsesIt) {
    int arrived = 0;
    animator->CreateCoin({0, 0, 0}, [&] { ++arrived; });  // the middle of the view
    auto* coin = endPoint->transform().Find("Coin(Clone)");
    ASSERT_NE(coin, nullptr);
    const auto* rect = coin->gameObject().GetComponent<engine::RectTransform>();
    const engine::Vector2 start = rect->ScreenPosition();
    const engine::Vector2 middle{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
    EXPECT_NEAR(start.x, middle.x, 1e-3f);
    EXPECT_NEAR(start.y, middle.y + 2, 1e-3f);  // placed, then the first rise

    engine::Vector2 last = start;
    // The position is taken before each step, because the coin may be gone once it has arrived;
    // `last` is therefore where it stood one frame earlier. The limit of 400 frames makes a coin
    // that never arrives fail the next check instead of looping forever.
    for (int frame = 0; frame < 400 && arrived == 0; ++frame) {
        last = rect->ScreenPosition();
        engine->StepFrames(1);
    }
    EXPECT_EQ(arrived, 1);
    const engine::Vector2 end = endPoint->ScreenPosition();
    // Arrival must come within 2% of the whole flight: for a path of 500 units, less than 10 from
    // the end.
    EXPECT_LT(engine::Vector2::Distance(last, end), 0.02f * engine::Vector2::Distance(start, end));
    EXPECT_GT(icon->transform().localScale().x, 1.0f);  // the pulse
    // Ten frames are enough for the coin to go and the icon to return to scale 1, and the callback
    // must not run again meanwhile.
    engine->StepFrames(10);
    EXPECT_EQ(endPoint->transform().Find("Coin(Clone)"), nullptr);
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
