#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The sea map panel: pauses the battle while open and takes the player to one of three scenes.
class MapController : public engine::Component {
public:
    std::string strName1, strName2, strName3;
    engine::Ref<engine::Image> imBack;  // the backdrop
    engine::Ref<engine::GameObject> objMap;

    void OnOpen();
    void OnClose();
    // Load their scene directly, unless it is the active one.
    void OnGo1() { Go(strName1); }
    void OnGo2() { Go(strName2); }
    void OnGo3() { Go(strName3); }

private:
    void Show(bool open);
    static void Go(const std::string& scene);
};
