#pragma once
#include <optional>
#include <string>

#include "platform/json/JsonNode.h"

// The world clock's reply, filled by name. Only currentDateTime is used: an ISO 8601 date-time
// with the service zone's offset, such as 2019-05-14T10:27-04:00.
struct ServerTime {
    std::string id;
    std::string currentDateTime;
    std::string utcOffset;
    bool isDayLightSavingsTime = false;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    std::string currentFileTime;
    int ordinalDate = 0;
    std::string serviceResponse;

    // Nothing when the reply is not a JSON object.
    static std::optional<ServerTime> FromJson(const std::string& text);
};
