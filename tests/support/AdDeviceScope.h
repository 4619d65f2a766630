#pragma once
#include <string>

namespace testing_support {

// Runs the advertising stand-in as the given device ("ready", "none", "fail", "disabled") until
// the scope ends; then the default device, fresh. Start the scope before the engine run.
class AdDeviceScope {
public:
    explicit AdDeviceScope(const std::string& mode);
    ~AdDeviceScope();
    AdDeviceScope(const AdDeviceScope&) = delete;
    AdDeviceScope& operator=(const AdDeviceScope&) = delete;
};

}  // namespace testing_support
