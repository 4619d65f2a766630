#pragma once
#include <string>

#include "platform/core/Component.h"

namespace CustomCode {

// Loads the optional asset-bundle package, then opens its configured scene.
class CustomResourcesManagerAssetBundles : public engine::Component {
public:
    struct Statics {
        std::string nextSceneName;
    };
    static Statics& S();
};

}  // namespace CustomCode
