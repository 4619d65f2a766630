#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Widgets.h"

// Flashes the money text red and large when a coin payment is refused. One blink at a time
// across all instances; later refusals during it are ignored.
class BlinkTextBehaviour : public engine::Component {
public:
    engine::Ref<engine::Text> textMoney;

    struct Statics {
        bool isCorout = false;
    };
    static Statics& S();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTransaction(bool succeeded);
    engine::Routine Blink();
    void Show(float k) const;
    // Ends a blink of this instance: the text gets its own look back and others may blink.
    void EndBlink();

    bool blinking_ = false;
    engine::Color startColor_;
    engine::Vector3 startScale_;
};
