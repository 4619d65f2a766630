#pragma once
#include <climits>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/gui/GUI.h"

// A frame-rate label drawn by the immediate-mode GUI: the last rate with the lowest and highest
// seen, refreshed every two RefreshRate periods of game time, "Pause" while the game is paused.
class SimpleFpsCounter : public engine::Component {
public:
    // In units of the smaller screen side.
    engine::Rect InfoRect{0.01f, 0.01f, 0.25f, 0.1f};
    int Depth = -100;
    float RefreshRate = 0.1f;  // seconds

    const std::string& label() const { return label_; }
    // InfoRect in pixels.
    const engine::Rect& PixelRect() const { return rect_; }

    // Start rather than Awake: the scene sets the fields after adding the component.
    void Start() override;
    void OnGUI() override;

private:
    engine::Routine Refresh();
    void Sample();

    engine::Rect rect_;
    std::string label_;
    int count_ = 0;
    int min_ = INT_MAX;
    int max_ = INT_MIN;
    engine::GUIStyle style_;
};
