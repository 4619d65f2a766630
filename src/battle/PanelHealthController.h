#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// The battle screen's health panel: two fill images show the health and shield fractions.
class PanelHealthController : public engine::Component {
public:
    struct Statics {
        engine::Event<float, float> OnNewValue;  // (health fraction, shield fraction)
    };
    static Statics& S();

    engine::Ref<engine::Image> imScaleHealsUsual;
    engine::Ref<engine::Image> imScaleShildUsual;

    void Start() override;
    void OnDestroy() override;

    // Fills the two images; fractions outside 0..1 show as empty or full.
    void SetValue(float health, float shield);
};
