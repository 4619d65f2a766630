/*
 * Checks the tweens that fade, recolour and resize a widget. Begin puts a tweener on the object,
 * or restarts the one it has, and takes the duration and the end value; stepping the engine then
 * moves the widget. The tests cover which widget on an object is changed, where a tween starts,
 * and what is left when it ends.
 */
#include <gtest/gtest.h>

#include "foundation/TweenAlphaCanvas.h"
#include "foundation/TweenColorCanvas.h"
#include "foundation/TweenRectSize.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UITable.h"
#include "platform/ui/Widgets.h"
#include "support/EngineFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

class UiTweensTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        object = GameObject::Create("Widget");
    }
    GameObject* object = nullptr;
};

TEST_F(UiTweensTest, AnInstantFadeSetsTheImagesAlphaAndDisablesTheTweener) {
    auto* image = object->AddComponent<engine::Image>();
    // A duration of zero applies the end value inside Begin, so the checks need no frame.
    auto* tween = TweenAlphaCanvas::Begin(*object, 0, 0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    EXPECT_FALSE(tween->enabled());
    EXPECT_EQ(TweenAlphaCanvas::Begin(*object, 1, 1), tween);  // the same tweener, restarted
    EXPECT_TRUE(tween->enabled());
}

TEST_F(UiTweensTest, AFadeOnATextStartsFromOneKeepsItsColourAndRunsOnRealTime) {
    auto* text = object->AddComponent<engine::Text>();
    text->color = {0.2f, 0.4f, 0.6f, 0.3f};
    engine::Time::SetTimeScale(0);
    auto* tween = TweenAlphaCanvas::Begin(*object, 1, 0);
    // The text's own alpha of 0.3 is not the start: half way from 1 to 0 gives the 0.5 below,
    // where a start at 0.3 would give 0.15. Time scale is zero, so real time alone moves it.
    EXPECT_FLOAT_EQ(tween->from, 1);
    engine->StepSeconds(0.5, 0.25);
    EXPECT_EQ(text->color, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    text->color = Color::Red();  // recoloured meanwhile: the fade goes on in the new colour
    engine->StepSeconds(0.5, 0.25);
    // Still red, because the fade writes the alpha into whatever colour the text has now and keeps
    // no copy of the old one.
    EXPECT_EQ(text->color, (Color{1, 0, 0, 0}));
    EXPECT_FALSE(tween->enabled());
}

TEST_F(UiTweensTest, AFadeReachesACanvasGroupOnlyWithoutImageOrText) {
    auto* group = object->AddComponent<engine::CanvasGroup>();
    TweenAlphaCanvas::Begin(*object, 0, 0.4f);
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
    auto* image = object->AddComponent<engine::Image>();
    auto* tween = TweenAlphaCanvas::Begin(*object, 0, 0.7f);  // enabled again: it looks again
    EXPECT_FLOAT_EQ(image->color.a, 0.7f);
    // The group keeps its 0.4, since an image on the same object takes the fade instead of it, not
    // along with it.
    EXPECT_FLOAT_EQ(group->alpha, 0.4f);
    EXPECT_FLOAT_EQ(tween->alpha(), 0.7f);
}

TEST_F(UiTweensTest, AColourTweenRecoloursTheTextBeforeTheImage) {
    auto* image = object->AddComponent<engine::Image>();
    TweenColorCanvas::Begin(*object, 0, Color::Red());
    EXPECT_EQ(image->color, Color::Red());

    GameObject* label = GameObject::Create("Label");
    auto* text = label->AddComponent<engine::Text>();
    label->AddComponent<engine::Image>();
    text->color = Color::White();
    // The label has a text and an image. Half way from white to black the text is at 0.5 in each
    // channel, with alpha 1 at both ends, and the image stays white throughout.
    auto* tween = TweenColorCanvas::Begin(*label, 1, Color::Black());
    engine->StepSeconds(0.5, 0.25);
    EXPECT_EQ(text->color, (Color{0.5f, 0.5f, 0.5f, 1}));
    tween->SetCurrentValueToStart();
    EXPECT_EQ(text->color, Color::White());
    EXPECT_EQ(label->GetComponent<engine::Image>()->color, Color::White());
}

TEST_F(UiTweensTest, ASizeTweenOvershootsWithItsEasingAndLaysOutItsTable) {
    auto* table = GameObject::Create("Table")->AddComponent<engine::UITable>();
    object->transform().SetParent(&table->transform());
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->sizeDelta = {100, 100};
    auto* tween = TweenRectSize::Begin(*object, 1, {200, 300});
    // Set after Begin but before the first frame, so the easing and the table layout apply to the
    // whole motion.
    tween->ease = engine::Ease::OutBack;
    tween->updateTable = true;
    engine->StepSeconds(0.75, 0.25);
    // The usual back curve stands at about 1.064 after three quarters of the time, so a height
    // going from 100 to 300 is near 313.
    EXPECT_GT(rect->sizeDelta.y, 300);  // the back easing passes the end before settling
    // Three steps of 0.25 s, with the table laid out once in each.
    EXPECT_EQ(table->repositionCount(), 3);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, -rect->sizeDelta.y / 2);  // stacked from the table's top
    engine->StepSeconds(0.25, 0.25);
    EXPECT_EQ(rect->sizeDelta, (Vector2{200, 300}));

    object->transform().SetParent(nullptr);
    auto* loose = GameObject::Create("Loose");
    loose->AddComponent<engine::RectTransform>();
    auto* alone = TweenRectSize::Begin(*loose, 1, {10, 10});
    alone->updateTable = true;
    engine->Step(0.25);
    EXPECT_FALSE(alone->updateTable);  // no table above it
}

}  // namespace
