#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "platform/java/JavaVirtualMachine.h"

namespace {

// A process that ends while its VM still boots (a run that quits at once) waits for the boot
// before exit tears the process down. The boot is made to fail, so that its end can be seen.
TEST(JavaVirtualMachineDeathTest, AProcessEndingWhileTheVmBootsWaitsForTheBoot) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, whose VM nobody started yet
    EXPECT_EXIT(
        {
            // Registered before the VM's own exit hook, so it runs after that hook.
            std::atexit(+[] {
                const auto error = engine::JavaVirtualMachine::BootError();
                std::fprintf(stderr, "at exit: %s\n", error ? error->c_str() : "the boot still runs");
            });
            engine::JavaVmOptions options;
            options.extraOptions = {"-XX:+NoSuchOptionOfThisTest"};
            engine::JavaVirtualMachine::StartInBackground(options);
            std::exit(0);
        },
        testing::ExitedWithCode(0), "at exit: JNI_CreateJavaVM failed");
}

}  // namespace
