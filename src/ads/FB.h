#pragma once
#include <optional>
#include <string>

#include "ads/VQSocialAPI.h"

// A profile from the first social network: texts as it gives them, birthdays as month/day/year.
class FB : public VQSocialAPI {
public:
    FB& SetGender(const std::optional<std::string>& text);         // absent: ""
    FB& SetBirthday(const std::optional<std::string>& text);       // 10/02/2000 or 10/02
    FB& SetMaritalStatus(const std::optional<std::string>& text);  // absent: ""
    FB& ConfigureFinished();
};
