#pragma once
#include <string>

#include "ads/CrossPosition.h"
#include "platform/core/Component.h"

// One of a window's four corner crosses: each time it is enabled it keeps itself only when its
// corner is the configured cross_position of its offer (the top-left one when none is named).
class CrossParser : public engine::Component {
public:
    std::string offerName = "Offer";
    CrossPosition crossPosition = CrossPosition::TopLeft;

    void OnEnable() override;

    // The corner named by a configured text, compared without regard to case; none for others.
    static bool ParsePosition(const std::string& text, CrossPosition& position);
};
