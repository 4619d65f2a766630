#pragma once
#include <string>

namespace sdk_test {

// Valid configuration files; tests derive broken ones by replacing one piece.
inline const std::string kBuilds = R"({"build_params":[{"bundle":"com.test.game","innerID":"id-1","platform":"android",)"
                                   R"("language":["EN","RU"],"payment":"google","unlock":false,"has_banner":true,)"
                                   R"("build_type":"release"}]})";

inline const std::string kProject = R"({"project_info":{"available_languages":["EN","RU"],)"
                                    R"("banner_method":"script","banner_position":{"x":"center","y":"bottom"},)"
                                    R"("orientation":"ll","resolutions":["1920x1080"]}})";

// The text with the first `from` replaced by `to` (the whole text when `from` is empty).
inline std::string With(std::string text, const std::string& from, const std::string& to) {
    if (from.empty()) return to;
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace sdk_test
