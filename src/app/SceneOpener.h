#pragma once
#include <string>

// The runner's --scene: once the menu is up (its start-up wait is over), opens the scene through
// the game's scene loader, as the menu's Play does, instead of staying in the menu. Once a run.
class SceneOpener {
public:
    explicit SceneOpener(std::string scene) : scene_(std::move(scene)) {}

    void AfterFrame();

private:
    std::string scene_;
    bool opened_ = false;
};
