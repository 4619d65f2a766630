#pragma once
#include <string>

#include "platform/ui/Widgets.h"

// A label whose key tokens are replaced once the localizer is ready.
class LocalizedUILabel : public engine::UILabel {
public:
    bool inited = false;
    std::string keyString;  // the text before localization

    void Start() override;
    void Update() override;

private:
    void LocalizeText();
};
