#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Widgets.h"

// Replaces the key tokens of a UI text once the localizer is ready; the text stays hidden
// until then, and the component removes itself afterwards.
class LocalizeUIText : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    bool isUpper = false;

    // Localizes now when the localizer is ready (in the editor it is started on demand).
    void ForceUpdate();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool localized_ = false;  // the removal takes effect at the end of the frame
};
