#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Widgets.h"

// A notch adjustment for a rectangle: squeeze it from both sides and/or shift it. Nothing in
// the game applies it; the device check answers false everywhere.
class FixIphoneX : public engine::Component {
public:
    struct Compression {
        bool isActive = false;
        float value = 60;
    };
    struct Offset {
        enum class Orientation { Left = 0, Right = 1, Top = 2, Down = 3 };
        bool isActive = false;
        Orientation orientation = Orientation::Left;
        float value = 60;
    };
    struct TypeFix {
        Compression compression;
        Offset offset;
    };
    struct Resolution {
        int Width = 0;
        int Height = 0;
    };

    engine::Ref<engine::RectTransform> rectTransform;
    TypeFix typeFix;
    std::vector<Resolution> resolutions;

    static bool isIphoneX() { return false; }
    void ApplyFix();
    // Puts the rectangle's corners back where they were before the first fix.
    void ApplyDefaultResolution();

    void Awake() override;

private:
    bool haveDefault_ = false;
    engine::Vector2 defaultMin_, defaultMax_;
};
