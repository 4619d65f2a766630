/*
 * Checks that of several objects with the same name the first one marked with DontDestoy stays,
 * within a scene and across a scene change. The scenes are built by functions in the build list,
 * so loading one creates its marked objects anew, and a frame has to pass before the surplus ones
 * are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/DontDestoy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Ref;

class DontDestoyTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
    }

    static GameObject* Keep(const std::string& name) {
        auto* object = GameObject::Create(name);
        object->AddComponent<DontDestoy>();
        return object;
    }

    // Skips objects already marked destroyed, since the world's list may still hold them.
    static std::vector<GameObject*> Alive(const std::string& name) {
        std::vector<GameObject*> out;
        for (auto& o : engine::World::Get().objects())
            if (!o->destroyed() && o->name() == name) out.push_back(o.get());
        return out;
    }
};

TEST_F(DontDestoyTest, FirstObjectOfANameSurvivesInItsSceneAndTheNext) {
    engine::SceneManager::SetBuildList({{"first",
                                         [] {
                                             Keep("Music");
                                             Keep("Music");
                                             Keep("Banner");
                                         }},
                                        {"second", [] { Keep("Music"); }}});
    engine->Boot(0);
    // Taken before any step, while both Music objects may still be there; the front one is the
    // first created. The Ref lets later checks compare identity, not just the name.
    const Ref<GameObject> firstMusic = Alive("Music").front();
    const Ref<GameObject> banner = GameObject::Find("Banner");
    engine->Step(0.01);
    ASSERT_EQ(Alive("Music").size(), 1u);
    EXPECT_EQ(Alive("Music").front(), firstMusic.Get());

    // The second scene creates another Music, which must give way to the one carried over.
    engine::SceneManager::LoadScene("second");
    engine->StepFrames(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, "second");
    ASSERT_EQ(Alive("Music").size(), 1u);
    EXPECT_EQ(Alive("Music").front(), firstMusic.Get());
    // The second scene makes no Banner, so this Ref holds only if the first scene's object lived
    // through the load.
    EXPECT_TRUE(banner);
}

}  // namespace
