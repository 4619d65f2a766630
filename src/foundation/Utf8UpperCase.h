#pragma once
#include <string>
#include <string_view>

// Upper-cases UTF-8 text for the game's languages: ASCII, the Latin-1 and Latin Extended-A
// letters and Cyrillic. Other characters (and broken sequences) are copied as they are.
class Utf8UpperCase {
public:
    static std::string Of(std::string_view text);
};
