#pragma once
#include <cstdint>
#include <vector>

#include "platform/java/NativeMessageQueue.h"

namespace engine {

// Where posts land, from any thread, until the main thread takes them at its next
// native-message stage. Process-wide, since Java may post while no run is being set up.
class NativeMessageInbox {
public:
    static void Add(NativeMessage message);
    static std::vector<NativeMessage> TakeAll();
    // Takes what was posted and counts one more native-message stage, in one step, so that a
    // message posted at stage count N is always taken at stage N + 1.
    static std::vector<NativeMessage> TakeForStage(std::uint64_t& stage);
    static std::uint64_t StagesRun();
};

}  // namespace engine
