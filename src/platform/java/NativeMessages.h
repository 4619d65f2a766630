#pragma once
#include <cstdint>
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
    // Starts the queue of a new run: drops what earlier runs left undelivered and hooks delivery
    // into the run's frames. The engine calls it when a run starts.
    static void BeginRun();
    // How many native-message stages the process has run, across runs: Java's clock in frames
    // (navalbattle.platform.NativeMessages.frame()), so that its answers never depend on real time.
    static std::uint64_t StagesRun();
};

}  // namespace engine
