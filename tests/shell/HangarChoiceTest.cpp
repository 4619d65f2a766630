/*
 * Opens the hangar and checks what choosing a ship does to the camera, the buttons, the panels and
 * the saved ship. A click starts a camera flight of one second; until it arrives the buttons are
 * locked and the old ship stays saved. On arrival the new ship is saved, its panel replaces the
 * old one and the buttons take their new look. Some tests click and step through the flight
 * themselves, while others use Choose and look at the outcome.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "foundation/AppSettings.h"
#include "platform/math/Vector3.h"
#include "shell/HangarTest.h"
#include "shell/ShipAssets.h"
#include "shell/ShopPanelChoiceBih.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The order matches the numeric values of ShipType: the tests use one index both for the button
// here and for the ship's name.
const std::array<std::string, 4> kButtons{"Corvette", "Shooner", "Drakar", "Frigate"};

class HangarChoiceTest : public shell_test::HangarTest {
protected:
    static std::string ShipName(int type) { return ShipAssets::Get(static_cast<ShipType>(type))->ShipName; }
    static Vector3 CameraAt() { return GameObject::Find("Main Camera")->transform().position(); }
    static Vector3 ViewPortOf(const std::string& ship) {
        return GameObject::Find("Ships/" + ship + "/ViewPort")->transform().position();
    }
};

TEST_F(HangarChoiceTest, TheHangarOpensOnTheSavedShipAndFallsBackToTheFirst) {
    OpenHangar([] { AppSettings::SetCurrentShip("drakar"); });
    EXPECT_EQ(GameObject::Find("Hangar")->GetComponent<ShopPanelChoiceBih>()->CurrentShip()->GetShipName(),
              "drakar");
    EXPECT_LT((CameraAt() - ViewPortOf("drakar")).Magnitude(), 1e-3f);

    // A saved name that matches no ship opens the first ship, and the setting itself is rewritten
    // to it.
    OpenHangar([] { AppSettings::SetCurrentShip("galleon"); });
    EXPECT_EQ(AppSettings::CurrentShip(), "corvette");
    EXPECT_LT((CameraAt() - ViewPortOf("corvette")).Magnitude(), 1e-3f);
}

TEST_F(HangarChoiceTest, AChoiceFliesTheCameraForOneSecondWithTheButtonsLockedThenSavesTheShip) {
    OpenHangar();
    const Vector3 start = CameraAt();
    ASSERT_TRUE(engine::UI::Click("Canvas/ShipButtons/Frigate"));
    engine->StepSeconds(0.5);
    const Vector3 halfway = Vector3::Lerp(start, ViewPortOf("frigate"), 0.5f);
    // The tolerance is 5 percent of the way, about three frames of a one-second flight at 60
    // frames a second.
    EXPECT_LT((CameraAt() - halfway).Magnitude(), 0.05f * (ViewPortOf("frigate") - start).Magnitude());
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Canvas/ShipButtons/" + kButtons[i];
        EXPECT_FALSE(CanPress(path)) << path;
        // During the flight no button is drawn as selected, neither the old ship's nor the one
        // just clicked.
        EXPECT_EQ(At<engine::Image>(path)->sprite, ShipName(i) + "_not_selected") << path;
    }
    EXPECT_FALSE(Shows("Canvas/Experience"));
    EXPECT_TRUE(Shows("Canvas/OpenShipPanel"));  // the corvette's panel until the camera arrives
    EXPECT_EQ(AppSettings::CurrentShip(), "corvette");

    // This makes 0.95 s, just before arrival; the 0.1 s after it leads to 1.05 s. Together they
    // pin the flight to one second and show that the save waits for its end.
    engine->StepSeconds(0.45);
    EXPECT_EQ(AppSettings::CurrentShip(), "corvette");
    engine->StepSeconds(0.1);
    EXPECT_EQ(AppSettings::CurrentShip(), "frigate");
    EXPECT_EQ(CameraAt(), ViewPortOf("frigate"));
    for (const std::string& button : kButtons)
        EXPECT_TRUE(CanPress("Canvas/ShipButtons/" + button)) << button;
    EXPECT_TRUE(Shows("Canvas/Experience"));
    EXPECT_TRUE(Shows("Canvas/ShipPanel"));
    EXPECT_FALSE(Shows("Canvas/OpenShipPanel"));
}

struct ScaleCase {
    int chosen;
    std::array<float, 4> scales;
};

// The scale is 1.5 less 0.2 for each place between a button and the chosen one. With button 3
// chosen, button 0 is three places away: 1.5 - 0.6 = 0.9. The choices jump back and forth, so a
// scale built on the previous one instead of on the distance would drift from the table.
TEST_F(HangarChoiceTest, ButtonsShrinkWithTheirDistanceFromTheShownShipsButton) {
    const ScaleCase cases[] = {{0, {1.5f, 1.3f, 1.1f, 0.9f}},
                               {2, {1.1f, 1.3f, 1.5f, 1.3f}},
                               {3, {0.9f, 1.1f, 1.3f, 1.5f}},
                               {1, {1.3f, 1.5f, 1.3f, 1.1f}}};
    OpenHangar();
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(kButtons[c.chosen]);
        Choose(kButtons[c.chosen]);
        for (int i = 0; i < 4; ++i) {
            const std::string path = "Canvas/ShipButtons/" + kButtons[i];
            const GameObject* button = GameObject::Find(path);
            const Vector3 scale = button->transform().localScale();
            EXPECT_FLOAT_EQ(scale.x, c.scales[i]) << path;
            EXPECT_FLOAT_EQ(scale.z, c.scales[i]) << path;
            const auto* image = button->GetComponent<engine::Image>();
            EXPECT_FLOAT_EQ(image->color.a, i == c.chosen ? 1.0f : 0.5f) << path;
            EXPECT_EQ(image->sprite, ShipName(i) + (i == c.chosen ? "_selected" : "_not_selected")) << path;
        }
    }
}

TEST_F(HangarChoiceTest, PlayIsOfferedOnlyWhileTheShownShipIsBought) {
    OpenHangar();
    EXPECT_TRUE(CanPress("Canvas/Play"));
    // Looking at a ship that is not bought withdraws Play, and going back to the corvette offers
    // it again.
    Choose("Shooner");
    EXPECT_FALSE(CanPress("Canvas/Play"));
    Choose("Corvette");
    EXPECT_TRUE(CanPress("Canvas/Play"));
}

}  // namespace
