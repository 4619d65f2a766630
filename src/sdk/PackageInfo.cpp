/*
 * Turns a JSON text into single values on demand. The constructor parses once and keeps whatever
 * comes out, so a text that is no JSON object is reported only by At(). A value found there goes
 * to Decimal, or to Whole and on to WholeNumber; each takes a JSON number or a text, which is
 * trimmed and must be a number from end to end.
 */
#include "sdk/PackageInfo.h"

#include <charconv>
#include <cmath>

#include "platform/json/Json.h"

namespace CustomCode {

PackageInfo::PackageInfo(const std::string& text) : parsed_(engine::Json::Deserialize(text)) {}

const engine::JsonValue& PackageInfo::At(const std::string& key) const {
    if (!parsed_ || !parsed_->IsDictionary())
        throw std::runtime_error("info.json does not hold a JSON object.");
    // The reference returned points into parsed_, so it is valid only while this object lives.
    for (const auto& [name, value] : parsed_->AsDictionary())
        if (name == key) return value;
    throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
}

namespace {
std::runtime_error NotANumber() { return std::runtime_error("Input string was not in a correct format."); }

// The whole text as a number of type T.
template <class T>
T Parsed(std::string_view text) {
    T number{};
    // from_chars ignores the locale and takes no leading plus sign, so "1.5" reads the same
    // everywhere and "+5" is refused.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure == std::errc::result_out_of_range)
        throw std::overflow_error("Value was too large or too small.");
    // Comparing the end positions rejects leftovers: "12px" stops after 12 and throws.
    if (failure != std::errc() || end != text.data() + text.size() || text.empty()) throw NotANumber();
    return number;
}
}  // namespace

std::string_view PackageInfo::Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone becomes an empty view, which Parsed then refuses.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

double PackageInfo::Decimal(const engine::JsonValue& value) {
    if (!value.IsString()) return value.AsReal();  // throws for anything but a number
    const double number = Parsed<double>(Trimmed(value.AsString()));
    // from_chars also reads "inf" and "nan" as doubles; they are refused here.
    if (!std::isfinite(number)) throw NotANumber();
    return number;
}

std::int64_t PackageInfo::WholeNumber(const engine::JsonValue& value) {
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsString()) return Parsed<std::int64_t>(Trimmed(value.AsString()));
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    const double number = std::nearbyint(value.AsReal());  // throws for anything but a number
    // Beyond ±2^63 no 64-bit number holds it.
    if (!(number >= -9.2233720368547758e18 && number < 9.2233720368547758e18))
        throw std::overflow_error("Value was too large or too small.");
    return static_cast<std::int64_t>(number);
}

}  // namespace CustomCode
