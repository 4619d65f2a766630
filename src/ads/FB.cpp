/*
 * Fills the profile through setters that return the object for chaining; ConfigureFinished ends
 * the chain with SetNativeSDK.
 */
#include "ads/FB.h"

FB& FB::SetGender(const std::optional<std::string>& text) {
    gender = text.value_or("");
    return *this;
}

FB& FB::SetBirthday(const std::optional<std::string>& text) {
    const auto p = Split(text.value_or(""), '/');  // month, day, year
    // 10/02/2000 is passed as year 2000, month 10, day 02; if refused, month and day are tried
    // alone.
    if (p.size() >= 3 && SetBirthDate(p[2], p[0], p[1])) return *this;
    if (p.size() >= 2 && SetBirthMonthDay(p[0], p[1])) return *this;
    ClearBirthday();
    return *this;
}

FB& FB::SetMaritalStatus(const std::optional<std::string>& text) {
    maritalStatus = text.value_or("");
    return *this;
}

FB& FB::ConfigureFinished() {
    SetNativeSDK();
    return *this;
}
