#pragma once
#include "platform/anim/Ease.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

// One step of a UI animation: which property it animates, to what, how fast and whether it
// goes back and forth for ever.
struct ControlType {
    enum class LeanType { none = 0, scale = 1, scaleAnchor = 2, eulerAngles = 3, color = 4, alpha = 5 };

    engine::Ease easeType = engine::Ease::Linear;
    float timer = 0;  // seconds per tween
    LeanType leanType = LeanType::scale;
    bool IgnoreTimeScale = true;
    bool LoopAnim = false;
    engine::Vector2 scale;  // x and y; the z scale goes to 0
    engine::Vector2 sizeDelta;
    engine::Color color = engine::Color::Clear();
    engine::Vector3 eulerAngles;
    float timeOut = 0;  // real seconds before each tween
    float alpha = 0;
};
