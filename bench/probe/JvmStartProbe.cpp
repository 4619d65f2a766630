// Starts the Java VM as the runner does (booted in the background at process start, waited for
// by the first call) and makes that first call into the SDK stand-in. Used by the start-up
// benchmark, one process per measurement. "defaults" starts the VM without the footprint options.
#include <cstring>

#include "platform/java/JavaClass.h"
#include "platform/java/JavaVirtualMachine.h"

int main(int argc, char** argv) {
    engine::JavaVmOptions options;
    options.footprint = !(argc > 1 && std::strcmp(argv[1], "defaults") == 0);
    engine::JavaVirtualMachine::StartInBackground(options);
    const auto event = engine::JavaClass::Find("com.velto.events.Event");
    return event.ok() && event.value.CallStaticBoolean("isAdDisabled", "()Z").ok() ? 0 : 1;
}
