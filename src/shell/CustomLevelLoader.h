#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Moves the player to a scene through the "loading" scene: a static request names the target,
// and the loader of the loading scene makes sure the start-up and the localizer are ready,
// frees what the left scene used, and loads the target. Meanwhile it remembers pause requests
// for the next scene.
class CustomLevelLoader : public engine::Component {
public:
    static constexpr const char* LOADING_SCENE_NAME = "loading";

    struct Statics {
        std::string SceneNameToLoad;  // empty when the target is given by index
        int SceneIndexToLoad = -1;    // -1 when given by name or not requested
        bool IsSameScene = false;     // the target is the scene showing at the request
        bool NeedPause = false;       // a pause request the next scene has not taken yet
        bool AppPause = false;        // the SDK paused the app and has not resumed it
        engine::Ref<CustomLevelLoader> Instance;
    };
    static Statics& S();

    static void LoadLevel(const std::string& name);
    static void LoadLevel(int index);

    // Settings, as the scene sets them.
    std::string StartScene = "menu";  // the target when none was requested
    bool HandleBannerClick = true;
    bool HandleFullscreenImpression = true;
    bool HandleAppPause = true;

    // The resolved target of this loading scene.
    std::string SceneName;
    int SceneIndex = -1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void LoadStatic();
    void ResolveTarget();
    void Work();
    engine::Routine LoadSequence();
    void LoadTarget();
    void OnAppPause();
    void OnAppResume();
    void OnPauseRequest();
};
