#include "support/AdDeviceScope.h"

#include "support/TestJavaVm.h"

namespace testing_support {

namespace {
constexpr const char* kAdsProperty = "navalbattle.ads";
}  // namespace

AdDeviceScope::AdDeviceScope(const std::string& mode) {
    TestJavaVm::SetProperty(kAdsProperty, mode);
    TestJavaVm::ResetStandIn();
}

AdDeviceScope::~AdDeviceScope() {
    TestJavaVm::SetProperty(kAdsProperty, "");
    TestJavaVm::ResetStandIn();
}

}  // namespace testing_support
