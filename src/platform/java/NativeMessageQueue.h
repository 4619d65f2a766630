#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One message posted from the native side.
struct NativeMessage {
    std::string objectName;
    std::string method;
    std::string text;
    int delayFrames = 0;
};

// The native messages of one run that wait for their frame (per-run state). Creating it hooks
// its delivery into the run's native-message stage.
class NativeMessageQueue {
public:
    NativeMessageQueue();
    NativeMessageQueue(const NativeMessageQueue&) = delete;
    NativeMessageQueue& operator=(const NativeMessageQueue&) = delete;

    // Takes what was posted since the last stage, then delivers, in order, what is due.
    void DeliverDue();

private:
    struct Waiting {
        NativeMessage message;
        std::uint64_t dueStage;
    };
    static void Deliver(const NativeMessage& message);

    std::vector<Waiting> waiting_;
};

}  // namespace engine
