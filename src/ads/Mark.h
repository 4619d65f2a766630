#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/MarkData.h"
#include "platform/core/Component.h"

namespace ZevaZoz::InterstitialManager {

// A placement: asks the scheduler for a window when its key of the mark table is switched on,
// at once or after `delay` real seconds under the input block.
class Mark : public engine::Component {
public:
    int index = 0;    // which key of the table this placement uses
    float delay = 0;  // seconds; 0 or less asks at once
    std::shared_ptr<MarkData> markInfo = MarkData::Shared();

    void SendMark();
    // Asks for a window when `source` is switched on.
    void Send(const std::string& source);
    // The isShowing of the first key equal to `source`; false without a match or a table.
    bool ContainKey(const std::string& source) const;
    std::vector<std::string> Keys() const;
    // Keys()[index]; "" when the index lies outside the table.
    std::string CurrentKey() const;

private:
    engine::Routine AskAfterDelay(std::string source);
};

}  // namespace ZevaZoz::InterstitialManager
