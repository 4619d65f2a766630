#include "ads/VK.h"

#include <array>

VK& VK::SetGender(int value) {
    if (value == 1) gender = "female";
    if (value == 2) gender = "male";
    return *this;
}

VK& VK::SetBirthday(const std::optional<std::string>& text) {
    const auto pieces = Split(text.value_or(""), '.');
    if (pieces.size() >= 3) {
        const auto year = ParseInt(pieces[2]), month = ParseInt(pieces[1]), day = ParseInt(pieces[0]);
        if (year && month && day) {
            SetBirthDate(*year, *month, *day);
            return *this;
        }
    }
    ClearBirthday();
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
