#pragma once
#include <optional>
#include <string>

#include "ads/VQSocialAPI.h"

// A profile from the second social network: gender and marital status as its numbers,
// birthdays as day.month.year.
class VK : public VQSocialAPI {
public:
    VK& SetGender(int value);  // 1 female, 2 male; other numbers change nothing
    VK& SetBirthday(const std::optional<std::string>& text);
    VK& SetMaritalStatus(int value);
    VK& ConfigureFinished();
};
