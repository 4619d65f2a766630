#include "ads/FB.h"

FB& FB::SetGender(const std::optional<std::string>& text) {
    gender = text.value_or("");
    return *this;
}

FB& FB::SetBirthday(const std::optional<std::string>& text) {
    const auto pieces = Split(text.value_or(""), '/');
    if (pieces.size() >= 3) {
        const auto year = ParseInt(pieces[2]), day = ParseInt(pieces[1]), month = ParseInt(pieces[0]);
        if (year && day && month) {
            SetBirthDate(*year, *month, *day);
            return *this;
        }
    }
    if (pieces.size() >= 2) {
        const auto day = ParseInt(pieces[1]), month = ParseInt(pieces[0]);
        if (day && month) {
            SetBirthMonthDay(*month, *day);
            return *this;
        }
    }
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
