/*
 * Checks the components that put translations on screen: LocalizeUIText, LocalizedUILabel and
 * MyLocalize. SetUp writes the table but leaves Init to the tests, so that they can watch a
 * component wait and then act in the first frame after the localizer is ready. The work happens in
 * frames, which the tests step by hand. The first two components replace [key] tokens inside a
 * text, while MyLocalize looks up the whole text.
 */
#include <gtest/gtest.h>

#include "LocalizatorTestFixture.h"
#include "platform/store/PlayerPrefs.h"
#include "foundation/LocalizeUIText.h"
#include "foundation/LocalizedUILabel.h"
#include "foundation/MyLocalize.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Widgets.h"

namespace localizator_test {
namespace {

class LocalizeBindersTest : public LocalizatorTest {
protected:
    void SetUp() override {
        LocalizatorTest::SetUp();
        // Cyrillic and an accented Latin letter make the upper-case checks reach beyond ASCII.
        WriteTable("loc", Table("<Line text=\"title\"><ru>Флот é</ru></Line>"));
    }

    static engine::Text* MakeText(const std::string& content) {
        auto* text = engine::GameObject::Create("Caption")->AddComponent<engine::Text>();
        text->text = content;
        return text;
    }
};

TEST_F(LocalizeBindersTest, LocalizeUITextWaitsForTheLocalizerThenShowsTheUpperCasedText) {
    engine::Text* text = MakeText("[title]: 3");
    auto* binder = text->gameObject().AddComponent<LocalizeUIText>();
    binder->isUpper = true;
    // Adding the component hides the text at once, before any frame has run, so the raw token is
    // not shown while it waits.
    EXPECT_FALSE(text->enabled());

    engine->StepFrames(3);
    EXPECT_EQ(text->text, "[title]: 3");
    EXPECT_FALSE(text->enabled());
    // The component must stay while it waits; it removes itself after the text has been set.
    ASSERT_NE(text->gameObject().GetComponent<LocalizeUIText>(), nullptr);

    Localizator::Init();
    engine->StepFrames(1);
    EXPECT_EQ(text->text, "ФЛОТ É: 3");
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->gameObject().GetComponent<LocalizeUIText>(), nullptr);
}

TEST_F(LocalizeBindersTest, LocalizeUITextWithoutATextRemovesItself) {
    auto* object = engine::GameObject::Create("Empty");
    // Init is not called here: with no Text beside it, the component leaves without waiting for
    // the localizer.
    object->AddComponent<LocalizeUIText>();
    engine->StepFrames(1);
    EXPECT_EQ(object->GetComponent<LocalizeUIText>(), nullptr);
}

TEST_F(LocalizeBindersTest, LocalizedUILabelLocalizesOnceTheLocalizerIsReady) {
    auto* label = engine::GameObject::Create("Label")->AddComponent<LocalizedUILabel>();
    label->text = "[title]!";
    engine->StepFrames(2);
    EXPECT_FALSE(label->inited);
    EXPECT_EQ(label->text, "[title]!");

    Localizator::Init();
    engine->StepFrames(1);
    EXPECT_TRUE(label->inited);
    // The source text with its token is kept in keyString, as the label's own text is overwritten.
    EXPECT_EQ(label->keyString, "[title]!");
    EXPECT_EQ(label->text, "Флот é!");

    label->text = "[title]";
    engine->StepFrames(1);
    EXPECT_EQ(label->text, "[title]");  // only the first text is localized
}

TEST_F(LocalizeBindersTest, BindersInTheEditorStartTheLocalizerThemselves) {
    engine::Application::Facts().isEditor = true;
    // No test code calls Init here, so the component has to do it, and the saved debug language
    // makes the lookup answer in Russian.
    engine::PlayerPrefs::SetString("debug_language", "Russian");
    engine::Text* text = MakeText("[title]");
    text->gameObject().AddComponent<LocalizeUIText>();
    engine->StepFrames(1);
    EXPECT_TRUE(Localizator::isInited());
    EXPECT_EQ(text->text, "Флот é");
}

TEST_F(LocalizeBindersTest, MyLocalizeTakesTheWholeTextAsOneKey) {
    Localizator::Init();
    struct Case {
        std::string content;
        bool isUp;
        std::string expected;
    };
    // Brackets have no special meaning here: "[title]" is searched for with them and is not found.
    for (const Case& c : {Case{"title", true, "ФЛОТ É"}, Case{"title", false, "Флот é"},
                          Case{"[title]", false, "String '[title]' not found (dl: True)"}}) {
        engine::Text* text = MakeText(c.content);
        text->gameObject().AddComponent<MyLocalize>()->isUp = c.isUp;
        engine->StepFrames(1);
        EXPECT_EQ(text->text, c.expected) << c.content;
    }
}

}  // namespace
}  // namespace localizator_test
