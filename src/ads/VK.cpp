#include "ads/VK.h"

#include <array>

VK& VK::SetGender(int value) {
    if (value == 1) gender = "female";
    if (value == 2) gender = "male";
    return *this;
}

VK& VK::SetBirthday(const std::optional<std::string>& text) {
    const auto p = Split(text.value_or(""), '.');  // day, month, year
    if (p.size() < 3 || !SetBirthDate(p[2], p[1], p[0])) ClearBirthday();
    return *this;
}

VK& VK::SetMaritalStatus(int value) {
    static constexpr std::array<const char*, 7> kStatuses{
        "single",           "in a relationship",  "engaged", "married",
        "it's complicated", "actively searching", "in love"};
    maritalStatus = value >= 1 && value <= 7 ? kStatuses[static_cast<std::size_t>(value - 1)] : "unknown";
    return *this;
}

VK& VK::ConfigureFinished() {
    SetNativeSDK();
    return *this;
}
