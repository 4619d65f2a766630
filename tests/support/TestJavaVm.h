#pragma once
#include <string>
#include <string_view>

#include "platform/java/JavaClass.h"

namespace testing_support {

// The process's Java VM as the tests use it: the engine's jar and the tests' Java doubles
// (navalbattle.test.*) on the class path. Started once per test process, on first use.
class TestJavaVm {
public:
    // Starts the VM if needed and fails the test when it cannot run.
    static void Require();
    static engine::JavaClass Class(std::string_view dottedName);
    // java.lang.System properties; an empty value clears the property.
    static void SetProperty(const std::string& key, const std::string& value);
    // A fresh device behind the advertising stand-in, reading the properties again.
    static void ResetStandIn();
};

}  // namespace testing_support
