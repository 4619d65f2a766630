#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace VQEvents {

// The game-side facade of the native advertising SDK. The start-up host writes its settings
// into the copies below; the facade takes them while `customCodeEnable` is on.
class VQEvents : public engine::Component {
public:
    // A scene whose entry may raise NewSceneEvent; compared by identity.
    struct AutoInterstitialScene {
        std::string name;
        bool skip = false;

        using List = std::shared_ptr<std::vector<std::shared_ptr<AutoInterstitialScene>>>;
        // fromInspector false: a list is returned unchanged; no list becomes one entry per scene
        // name of the project file (empty when the project has none).
        static List UpdateList(List list, bool fromInspector);
    };

    struct Statics {
        bool customCodeEnable = false;
        AutoInterstitialScene::List ccAutoInterstitialScenes;
        bool ccDebugMode = false;
        bool ccDebugMenu = false;
        bool ccHandleController = false;
        bool ccAutoInterstitial = false;
        bool ccCrossAd = false;
        bool ccAdAtStart = false;
        float ccStartScreenOpacity = 0.95f;
        bool ccAutoPause = false;
        int ccInterstitialDelay = 60;

        engine::Event<> NewSceneEvent;
        engine::Event<> PauseEvent;
        engine::Event<> ResumeEvent;
        engine::Event<> ApplicationInactiveEvent;
        engine::Event<> OrientationChangeEvent;
    };
    static Statics& S();

    static constexpr const char* CUSTOM_CODE_SCENE_NAME = "SceneCustomCode";

    static void OnApplicationInactive();
};

}  // namespace VQEvents
