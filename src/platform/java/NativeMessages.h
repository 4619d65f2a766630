#pragma once
#include <string>

namespace engine {

// Messages from the native side (Java) to named objects. Post may be called from any thread at
// any time (Java calls it through navalbattle.platform.NativeMessages.post); the engine delivers
// at the native-message stage of each frame, on the main thread, in the order posted: to the
// active object named `objectName`, to each of its components that is a MessageReceiver.
// A missing object, or a method that no receiver knows, is logged as a warning.
// Messages not yet delivered when a run ends go with it.
class NativeMessages {
public:
    // `delayFrames` 0: at the next native-message stage; N: N frames after that.
    static void Post(std::string objectName, std::string method, std::string text, int delayFrames = 0);
    // Delivers the messages that are due; the frame loop calls it at its native-message stage.
    static void Deliver();
};

}  // namespace engine
