#pragma once
#include <string>

#include "foundation/DateTime.h"

// Dates in the key-value store: seven integer keys, key + ".year", ".month", ".day", ".hour",
// ".minute", ".second", ".millisecond".
class DateTimePrefs {
public:
    DateTimePrefs() = delete;

    // Each missing part takes the matching part of defaultDate, so a date never written reads
    // back as defaultDate. Parts that make no valid date also give defaultDate.
    static DateTime GetDateTime(const std::string& key, DateTime defaultDate);
    // Writes the seven parts, then saves once.
    static void SetDateTime(const std::string& key, DateTime date);
};
