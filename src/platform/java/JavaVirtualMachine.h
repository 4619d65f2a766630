#pragma once
#include <jni.h>

#include <optional>
#include <string>

#include "platform/java/JavaVmOptions.h"

namespace engine {

// The one Java VM of the process. It is booted on a helper thread so that its start overlaps
// whatever the process does meanwhile (the start-up scene); the first caller of Env() waits for
// it. libjvm is loaded at run time, so a machine without Java still runs: Env() then answers
// nullptr and every Java call answers its default. The VM outlives engine runs; it is never
// destroyed (the JVM cannot be restarted in one process).
class JavaVirtualMachine {
public:
    // Starts the boot once per process; later calls are ignored (the first options hold).
    static void StartInBackground(JavaVmOptions options = {});
    // The calling thread's JNI environment (the thread is attached on first use). Waits for the
    // boot, starting it with default options if nobody did. nullptr when the VM could not start;
    // the reason is logged once, on the first call that finds out.
    static JNIEnv* Env();
    // The calling thread's environment only if the VM is up and the thread already attached;
    // never waits or attaches (for releasing references late, e.g. during process exit).
    static JNIEnv* AttachedEnv();
    // Why the VM is not available, once the boot has ended; nullopt while it runs or booted fine.
    static std::optional<std::string> BootError();
    // The footprint options the VM is started with (before JavaVmOptions::extraOptions).
    static const std::vector<std::string>& FootprintOptions();
    // The class path used when JavaVmOptions::classPath is empty: the built stand-ins' jar.
    static std::string DefaultClassPath();
};

}  // namespace engine
