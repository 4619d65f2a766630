#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIWidget.h"

// Keeps a widget's proportions from the screen height while the screen is wider than high, and
// frees them otherwise.
class SmartBasedOn : public engine::Component {
public:
    engine::Ref<engine::UIWidget> targetWidget;

    void Start() override;
    void Update() override;

private:
    void Apply();
};
