/*
 * Gathers every sprite name the scenes can show and checks that each has a readable PNG in the
 * assets folder. The test loads the build list's scenes one after another and has one SpriteCensus
 * walk the world's objects twice in each. For every object the census notes the sprite names it
 * holds and builds the prefabs it would clone, which then join the same walk. When all the scenes
 * are done, PngSize opens the picture of each collected name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/Attacked.h"
#include "battle/BoatController.h"
#include "battle/BonusTrigger.h"
#include "battle/CannonBallController.h"
#include "battle/EnemyShip.h"
#include "battle/EnemySpawnController.h"
#include "battle/GullController.h"
#include "battle/MainScript.h"
#include "battle/SplineMove.h"
#include "battle/StatusShipController.h"
#include "foundation/MusicPlayer.h"
#include "foundation/SoundPlayer.h"
#include "foundation/SoundSettingsSpecial.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Widgets.h"
#include "scenes/GameScenes.h"
#include "shell/CarouselController.h"
#include "shell/MoneyAnimator.h"
#include "shell/ShipCoreController.h"
#include "shell/ShipImageButton.h"
#include "shell/ShopPanelChoiceBih.h"
#include "shell/SpinerBih.h"
#include "support/AppTest.h"

namespace {

using engine::GameObject;

// Calls visit once for each component of type T on the object, so an object without one costs
// nothing and several of the same type are all read. T has to be named by the caller, as it cannot
// be deduced from the arguments.
template <class T, class Visit>
void EachComponent(const GameObject& object, Visit visit) {
    for (const T* component : object.GetComponents<T>()) visit(*component);
}

// The sprite names an object's images and sprite renderers show, and those its components keep
// to put on their images later, as the player acts.
void AddSpriteNames(const GameObject& o, const std::function<void(const std::string&)>& name) {
    // Names are passed on as they stand, empty ones included; TakeWorld drops those. A component
    // that keeps sprite names in new fields needs a line here, or its pictures go unchecked.
    EachComponent<engine::Image>(o, [&](const auto& c) { name(c.sprite); });
    EachComponent<engine::SpriteRenderer>(o, [&](const auto& c) { name(c.sprite); });
    EachComponent<ShipImageButton>(o, [&](const auto& c) {
        name(c.selectedShip);
        name(c.notSelectedShip);
    });
    EachComponent<ShopPanelChoiceBih>(o, [&](const auto& c) {
        // Both states of every ship button are reported, whichever is showing now.
        for (const ShipShopView& view : c.masBtnShips) {
            name(view.sprOn);
            name(view.sprOff);
        }
    });
    EachComponent<SpinerBih>(o, [&](const auto& c) {
        for (const StrCell& cell : c.masCells) name(cell.spr);
        name(c.sprCollect);
        name(c.sprContinue);
    });
    EachComponent<SoundSettingsSpecial>(o, [&](const auto& c) {
        name(c.sprOn);
        name(c.sprOff);
    });
}

// The prefabs an object's components clone while the game runs.
void AddClonedPrefabs(const GameObject& o, const std::function<void(const engine::Prefab&)>& prefab) {
    // Passes on the prefabs of a list one by one, for the components that keep several.
    auto each = [&prefab](const std::vector<engine::Prefab>& list) {
        for (const engine::Prefab& p : list) prefab(p);
    };
    EachComponent<MoneyAnimator>(o, [&](const auto& c) { prefab(c.objPrefImMoney); });
    EachComponent<CarouselController>(o, [&](const auto& c) { prefab(c.ToggleMoldkit); });
    EachComponent<SplineMove>(o, [&](const auto& c) { prefab(c.sphereMoldkit); });
    EachComponent<GullController>(o, [&](const auto& c) { prefab(c.prefGull); });
    EachComponent<BonusTrigger>(o, [&](const auto& c) { each(c.BonusLight); });
    EachComponent<EnemySpawnController>(o, [&](const auto& c) { each(c.enemyShips); });
    EachComponent<StatusShipController>(o, [&](const auto& c) { each(c.moldkitInGameShips); });
    EachComponent<ShipCoreController>(o, [&](const auto& c) {
        // MoldkitShip is asked for only when a ship core is set.
        if (c.shipCore) prefab(c.MoldkitShip());
    });
    EachComponent<MusicPlayer>(o, [&](const auto& c) { prefab(c.TrackMoldkit); });
    EachComponent<SoundPlayer>(o, [&](const auto& c) {
        // The custom source is optional and is dereferenced only when present.
        if (c.CustomSource) prefab(*c.CustomSource);
    });
    EachComponent<MainScript>(o, [&](const auto& c) {
        for (const Ships& ship : c.One_Ship) {
            prefab(ship.clone);
            prefab(ship.model);
        }
    });
    EachComponent<BoatController>(o, [&](const auto& c) {
        for (const Cores& core : c.One_Core) {
            prefab(core.clone);
            prefab(core.model);
        }
        prefab(c.ExplosionShoot);
        prefab(c.ExplosionBig);
    });
    EachComponent<EnemyShip>(o, [&](const auto& c) {
        each(c.One_Core);
        // The list holds pointers so that the loop visits the component's own prefabs without
        // copying them.
        for (const engine::Prefab* p :
             {&c.Steam, &c.Fire, &c.ExplosionBig, &c.ExplosionShoot, &c.ExplosionSmall, &c.prefDamage})
            prefab(*p);
    });
    EachComponent<CannonBallController>(o, [&](const auto& c) { prefab(c.ExplosionSmall); });
    EachComponent<Attacked>(o, [&](const auto& c) { prefab(c.ExplosionSmall); });
}

// Every sprite name the world's objects show or keep, shown or hidden, and those of the prefabs
// they clone; each prefab is built once under a hidden root, so none of its components wakes.
class SpriteCensus {
public:
    void TakeWorld() {
        // A reference to the live list, walked by index with its size read again each time round.
        // Build adds objects during the walk, which could leave the iterators of a range loop
        // dangling. Because the new objects are reached too, a prefab that clones another prefab
        // has both of them read.
        const auto& objects = engine::World::Get().objects();
        // Built prefabs join the world's list and are read in the same pass.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            AddSpriteNames(*objects[i], [this](const std::string& name) {
                // An image with no sprite set has nothing to look for on disk.
                if (!name.empty()) names.insert(name);
            });
            AddClonedPrefabs(*objects[i], [this](const engine::Prefab& prefab) { Build(prefab); });
        }
    }

    // The result, gathered over all calls of TakeWorld; a name shown in several scenes is kept,
    // and later checked, once.
    std::set<std::string> names;

private:
    void Build(const engine::Prefab& prefab) {
        // The insert reports false for a name already built, which both saves work and ends the
        // walk when prefabs clone each other in a circle: if A clones B and B clones A, the second
        // request for A stops here. Prefabs are told apart by name alone, so two sharing a name
        // count as one.
        if (!prefab.build || !built_.insert(prefab.name).second) return;
        GameObject* root = GameObject::Create(prefab.name + "(Census)");
        // The root must be switched off before build adds anything to it; afterwards would be too
        // late to keep the new components from waking.
        root->SetActive(false);
        prefab.build(*root);
    }

    // Kept for the life of the census, not for one scene, so a prefab used in several scenes is
    // built in the first of them only.
    std::set<std::string> built_;
};

// The picture's width and height from a PNG's signature and header chunk; {0, 0} when the file
// is missing or no PNG.
std::array<std::uint32_t, 2> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // Just enough of the file to reach the size: 8 bytes of signature, 4 of chunk length, 4 of
    // chunk type, then 4 each for width and height.
    std::array<unsigned char, 24> head{};
    // Fails for a file that could not be opened as well as for one shorter than 24 bytes, so both
    // give {0, 0}.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return {0, 0};
    static constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return {0, 0};
    if (std::string(head.begin() + 12, head.begin() + 16) != "IHDR") return {0, 0};
    // PNG stores its numbers with the highest byte first, so they are put together by hand,
    // whatever the byte order of the machine. The bytes 0, 0, 5, 0 give 5 * 256 = 1280. Each is
    // widened to 32 unsigned bits before the shift, since a byte of 128 or more moved up by 24
    // would not fit a signed int.
    auto word = [&head](std::size_t at) {
        return std::uint32_t{head[at]} << 24 | std::uint32_t{head[at + 1]} << 16 |
               std::uint32_t{head[at + 2]} << 8 | std::uint32_t{head[at + 3]};
    };
    return {word(16), word(20)};
}

class SpritePicturesTest : public testing_support::AppTest {};

// The window loads each sprite from Resources/Sprites/<name>.png: every name that any scene of
// the build can show has its picture there.
TEST_F(SpritePicturesTest, EverySpriteTheScenesCanShowHasAPngPicture) {
    StartApp();
    ASSERT_TRUE(StepUntil([] { return CanPress("Canvas/Play"); }));
    // A single census serves all the scenes, so its names add up and the files are checked once at
    // the end.
    SpriteCensus census;
    const std::vector<engine::SceneDefinition> scenes = scenes::BuildList();
    for (int index = 0; index < static_cast<int>(scenes.size()); ++index) {
        engine::SceneManager::LoadScene(index);
        // The load completes while the engine steps, so the world may be read only after the
        // active scene reports the index asked for.
        ASSERT_TRUE(StepUntil([index] { return engine::SceneManager::GetActiveScene().buildIndex == index; }))
            << scenes[static_cast<std::size_t>(index)].name;
        // Read before the next frames as well as after, because a picture replaced in those frames
        // would be missed by the second pass alone.
        census.TakeWorld();
        engine->StepFrames(2);  // the objects' first frames, where some choose their pictures
        census.TakeWorld();
    }

    // With no names the loop below would check nothing and the test would pass, so an empty census
    // counts as a failure.
    ASSERT_FALSE(census.names.empty());
    const std::filesystem::path folder = std::filesystem::path(NB_ASSETS_DIR) / "Resources" / "Sprites";
    for (const std::string& name : census.names) {
        // A missing file, one that is no PNG and a picture with a zero side all fail the same
        // check. The loop goes on after a failure, so one run lists every missing picture.
        const auto [width, height] = PngSize(folder / (name + ".png"));
        EXPECT_TRUE(width > 0 && height > 0) << "no PNG picture for the sprite \"" << name << "\"";
    }
}

}  // namespace
