/*
 * Lets tests reach Java code through one shared virtual machine. Class lookups pass through the
 * start-up check, and the property and reset helpers build on those lookups, so a test may call
 * any of them first.
 */
#include "support/TestJavaVm.h"

#include <gtest/gtest.h>

#include "platform/java/JavaVirtualMachine.h"

namespace testing_support {

void TestJavaVm::Require() {
    engine::JavaVmOptions options;
    options.classPath = {engine::JavaVirtualMachine::DefaultClassPath(), NB_TEST_JAVA_CLASS_PATH};
    engine::JavaVirtualMachine::StartInBackground(options);
    // Asking for the environment is what shows whether the boot succeeded. A fatal assertion
    // leaves only this function, so the caller carries on after it.
    ASSERT_NE(engine::JavaVirtualMachine::Env(), nullptr)
        << engine::JavaVirtualMachine::BootError().value_or("");
}

engine::JavaClass TestJavaVm::Class(std::string_view dottedName) {
    Require();
    auto found = engine::JavaClass::Find(dottedName);
    // A failed lookup is recorded without stopping the test, and the value is returned either way.
    EXPECT_TRUE(found.ok()) << found.error.value_or("");
    return found.value;
}

void TestJavaVm::SetProperty(const std::string& key, const std::string& value) {
    const auto system = Class("java.lang.System");
    const auto result =
        value.empty()
            ? system.CallStaticString("clearProperty", "(Ljava/lang/String;)Ljava/lang/String;", {key})
            : system.CallStaticString(
                  "setProperty", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;", {key, value});
    // Both Java calls return the previous value, which is not used; only the call's success
    // matters.
    EXPECT_TRUE(result.ok()) << result.error.value_or("");
}

void TestJavaVm::ResetStandIn() {
    const auto result = Class("navalbattle.standin.AdDevice").CallStaticVoid("reset", "()V");
    EXPECT_TRUE(result.ok()) << result.error.value_or("");
}

}  // namespace testing_support
