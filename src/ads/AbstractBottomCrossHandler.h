#pragma once
#include "platform/core/Component.h"

namespace ZevaZoz::Extensions {

// A reaction to a tap on the banner's close cross, from the handler's first frame until it is
// destroyed.
class AbstractBottomCrossHandler : public engine::Component {
public:
    void Start() override;
    virtual void CrossButtonClicked() = 0;
    void OnDestroy() override;
};

}  // namespace ZevaZoz::Extensions
