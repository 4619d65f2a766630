#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A social-network profile normalised into one record. Its values are absent until set.
class VQSocialAPI {
public:
    std::optional<std::string> gender;
    std::optional<std::string> birthday;  // year:month:day, as 2000:10:02
    std::optional<std::string> maritalStatus;
    std::optional<std::string> age;  // whole years

    virtual ~VQSocialAPI() = default;

    // Writes the profile to the log as JSON and turns the bridge's debug mode on; the profile
    // itself is not sent to the native SDK.
    void SetNativeSDK() const;

protected:
    // The pieces of `text` between separators, empty pieces dropped.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // A full date sets birthday and age, an invalid one leaves both ""; false (nothing changed)
    // when a piece is not a whole number.
    bool SetBirthDate(std::string_view year, std::string_view month, std::string_view day);
    // A date without its year sets birthday with the year 0000 and leaves age "", as above.
    bool SetBirthMonthDay(std::string_view month, std::string_view day);
    void ClearBirthday();

private:
    // A whole 32-bit number with optional blanks around it and an optional sign.
    static std::optional<int> ParseInt(std::string_view text);
};
