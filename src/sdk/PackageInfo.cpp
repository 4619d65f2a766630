#include "sdk/PackageInfo.h"

#include "platform/json/Json.h"

namespace CustomCode {

PackageInfo::PackageInfo(const std::string& text) : parsed_(engine::Json::Deserialize(text)) {}

const engine::JsonValue& PackageInfo::At(const std::string& key) const {
    if (!parsed_ || !parsed_->IsDictionary())
        throw std::runtime_error("info.json does not hold a JSON object.");
    for (const auto& [name, value] : parsed_->AsDictionary())
        if (name == key) return value;
    throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
}

std::string_view PackageInfo::Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

double PackageInfo::Decimal(const engine::JsonValue& value) {
    if (!value.IsString()) return value.AsReal();  // throws for anything but a number
    const std::string_view text = Trimmed(value.AsString());
    double number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(number))
        throw NotANumber();
    return number;
}

}  // namespace CustomCode
