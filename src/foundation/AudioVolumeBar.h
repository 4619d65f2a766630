#pragma once
#include "foundation/UserSettings.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// A volume slider coupled to its audio switch: dragging it to 0 switches the setting off and
// up again switches it on; switching off moves the slider to 0 and switching on brings back
// the volume it had.
class AudioVolumeBar : public engine::Component {
public:
    engine::Ref<engine::Slider> bar;
    float prevValue = 0.5f;

    void Start() override;
    void OnDestroy() override;
    // Bound to the slider's value change.
    void OnValueChange();

    // One audio setting: its switch, its volume and the menu handlers that switch it.
    struct Setting {
        bool (*enabled)();
        float (*volume)();
        void (*setVolume)(float, UserSettings::Change);
        engine::Event<>& (*changed)();
        void (*switchOff)();
        void (*switchOn)();
    };

protected:
    explicit AudioVolumeBar(const Setting& setting) : setting_(setting) {}

private:
    void OnSwitchChanged();

    const Setting& setting_;
};
