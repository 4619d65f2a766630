/*
 * Turns message texts from the native SDK into calls of the event functions of Ad, Policy, Sharing
 * and Internet. Ad and policy messages are decoded by Decode and reduced to two optional names by
 * ReadPair, which then select the event; a rewarded success is decoded again for its number. Share
 * results and policy status are read through JsonNode instead, and the connection answer is
 * compared as plain text. No state is kept between messages.
 */
#include "ads/NativeAnswers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "ads/Ad.h"
#include "ads/Internet.h"
#include "ads/NativeBridge.h"
#include "ads/Policy.h"
#include "ads/Sharing.h"
#include "platform/json/Json.h"
#include "platform/json/JsonNode.h"

namespace VQEvents {

namespace {

using engine::JsonValue;
using Text = std::optional<std::string>;

// The text with every number that no double holds (1e400) turned into a JSON text of its digits.
std::string OverflowingNumbersQuoted(std::string_view text) {
    std::string out;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            out += c;
            // An escaped character is copied together with its backslash, so an escaped quote does
            // not end the string and digits inside strings stay untouched.
            if (c == '\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c != '-' && !std::isdigit(static_cast<unsigned char>(c))) {
            inString = c == '"';
            out += c;
            continue;
        }
        // The run holds at least the current character, so end is greater than i. When the number
        // reaches the end of the text, the search finds nothing and min falls back to the size.
        const std::size_t end = std::min(text.find_first_not_of("0123456789+-.eE", i), text.size());
        const std::string number(text.substr(i, end - i));
        // For example, {"reward":1e400} becomes {"reward":"1e400"}, while 12.5 is copied
        // unchanged.
        out += std::isinf(std::strtod(number.c_str(), nullptr)) ? '"' + number + '"' : number;
        // The loop's own increment then lands on the first character after the number.
        i = end - 1;
    }
    return out;
}

// The reader refuses a number that no double holds, which would lose the whole message: such a
// number is read as a text, so that only its own conversion fails.
std::optional<JsonValue> Decode(const std::string& text) {
    // A message that decodes at the first attempt is never rewritten.
    if (auto value = engine::Json::Deserialize(text)) return value;
    return engine::Json::Deserialize(OverflowingNumbersQuoted(text));
}

// A text field of a decoded object: no value when absent or null; false when of another kind.
bool ReadText(const JsonValue& object, const char* key, Text& out) {
    const JsonValue* value = object.Find(key);
    // Cleared before any return, so the caller never sees a value left over from an earlier read,
    // even on failure.
    out.reset();
    if (!value || value->IsNull()) return true;
    if (!value->IsString()) return false;
    out = value->AsString();
    return true;
}

// Reads two text fields of an object; the first failing makes both "none", the second only itself.
bool ReadPair(const std::string& text, const char* firstKey, const char* secondKey, Text& first,
              Text& second) {
    const auto value = Decode(text);
    // A text that does not decode, or is not an object, is treated like a bad first field, and the
    // second field is not read at all.
    if (!value || !value->IsDictionary() || !ReadText(*value, firstKey, first)) {
        first = second = "none";
        return false;
    }
    // The first field survives here: {"bannerType":"interstitial","event":5} gives "interstitial"
    // and "none".
    if (!ReadText(*value, secondKey, second)) {
        second = "none";
        return false;
    }
    return true;
}

// A whole number within 32 bits, as the reward's text may hold it: blanks around, a sign.
int ParseWhole(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so a single plus is removed: "+7" gives 7. The test
    // for a following minus keeps "+-7" from passing as -7.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range)
        throw std::out_of_range("the reward is out of the 32-bit range");
    // The whole text must be consumed: "1.5" stops at the point and "1e400" at the e, so both are
    // refused.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("the reward is not a whole number");
    // Parsing in 64 bits lets a value such as 3000000000 be read and then reported as out of range
    // instead of being cut down.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::out_of_range("the reward is out of the 32-bit range");
    return static_cast<int>(value);
}

// Null counts as 0 and a bool as 0 or 1; a list or an object is refused. Failures leave as
// exceptions, which Reward catches.
int ToInt32(const JsonValue& reward) {
    switch (reward.Kind()) {
        case engine::JsonKind::Null:
            return 0;
        case engine::JsonKind::Bool:
            return reward.AsBool() ? 1 : 0;
        case engine::JsonKind::Integer:
        case engine::JsonKind::Real: {
            // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
            const double rounded = std::nearbyint(reward.AsReal());  // ties to even
            // The condition is written as a negated range so that NaN, which fails both
            // comparisons, is refused too. Converting an unchecked value outside the range to int
            // would be undefined.
            if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
                throw std::out_of_range("the reward is out of the 32-bit range");
            return static_cast<int>(rounded);
        }
        case engine::JsonKind::String:
            return ParseWhole(reward.AsString());
        default:
            throw std::invalid_argument("the reward is not a number");
    }
}

// The ad events with a handler of their own, as the SDK names them, with their debug lines. The
// rewarded video's "success" carries its reward and is read apart.
struct AdEventRow {
    const char* bannerType;
    const char* event;
    void (*raise)();
    const char* debugLine;
};
// Both names must match exactly, including case. An event that carries no data needs only a row
// here.
constexpr AdEventRow kAdEvents[] = {
    {"interstitial", "ready", &Ad::Interstitial::OnReadyEvent, "Interstitial ready event handled"},
    {"interstitial", "commercialReady", &Ad::Interstitial::OnCommercialReady,
     "Interstitial commercial ready event handled"},
    {"interstitial", "imp", &Ad::Interstitial::OnImpressionEvent, "Interstitial impression event handled"},
    {"interstitial", "closed", &Ad::Interstitial::OnClosedEvent, "Interstitial closed event handled"},
    {"rewardedVideo", "ready", &Ad::RewardedVideo::OnReadyEvent, "Rewarded video ready event handled"},
    {"rewardedVideo", "imp", &Ad::RewardedVideo::OnImpressionEvent,
     "Rewarded video impression event handled"},
    {"rewardedVideo", "closed", &Ad::RewardedVideo::OnClosedEvent, "Rewarded video closed event handled"},
};

void AdEventOfType(const Text& bannerType, const Text& event, const std::string& text, bool debugMode,
                   const VQLogger& logger) {
    auto debug = [&](const std::string& line) {
        if (debugMode) logger.Log(line);
    };
    // An absent field is an empty optional, which equals no name in the table, so it falls through
    // to the unknown events below.
    for (const AdEventRow& row : kAdEvents)
        if (bannerType == row.bannerType && event == row.event) {
            row.raise();
            debug(row.debugLine);
            return;
        }
    if (bannerType == "rewardedVideo" && event == "success") {
        // The full text is decoded again because only the two names were kept. An unreadable
        // reward becomes 0 and the success event is still raised with it.
        const int reward = NativeAnswers::Reward(text, logger);
        Ad::RewardedVideo::OnSuccessEvent(reward);
        debug("Rewarded video success event handled with value: " + std::to_string(reward));
    } else if (bannerType == "interstitial") {
        // Reached for an event name that is missing, unlisted, or replaced by "none" after a
        // failed read.
        Ad::Interstitial::OnUnknownEvent();
    } else if (bannerType == "rewardedVideo") {
        Ad::RewardedVideo::OnUnknownEvent();
    } else {
        // A payload that could not be decoded ends here, since its banner type then reads "none".
        Ad::OnAdUnknownEvent();
    }
}

}  // namespace

void NativeAnswers::AdEvent(const std::string& text, bool debugMode, const VQLogger& logger) {
    Text bannerType, event;
    // A failed read is logged but not dropped: the names it left behind still go on, so listeners
    // are told of an unknown event.
    if (!ReadPair(text, "bannerType", "event", bannerType, event))
        logger.Log("Error Parse Event. json : " + text);
    AdEventOfType(bannerType, event, text, debugMode, logger);
}

int NativeAnswers::Reward(const std::string& text, const VQLogger& logger) {
    // The exceptions of ToInt32 and ParseWhole end in the catch below, so callers get a number in
    // each case. {"data":{"reward":"+7"}} gives 7.
    try {
        const auto value = Decode(text);
        const JsonValue* data = value ? value->Find("data") : nullptr;
        if (!data || !data->IsDictionary()) throw std::invalid_argument("the message has no \"data\" object");
        const JsonValue* reward = data->Find("reward");
        // A data object without a reward gives 0 with no error line, unlike a message without a
        // data object.
        return reward ? ToInt32(*reward) : 0;
    } catch (const std::exception& e) {
        logger.LogError("Error Parse Event. json : " + text + "\n" + e.what());
        return 0;
    }
}

void NativeAnswers::PolicyEvent(const std::string& text, bool debugMode, const VQLogger& logger) {
    Text event, type;
    // When the event itself cannot be read it becomes "none", which matches no branch, and nothing
    // is raised. When only the type is bad, the event is still raised with the type "none".
    if (!ReadPair(text, "event", "type", event, type)) logger.Log("Error Parse Event. json: " + text);
    auto debug = [&](const std::string& line) {
        if (debugMode) logger.Log(line);
    };
    // Used for the debug lines only: the handlers receive the optional itself and can tell an
    // absent type from an empty one.
    const std::string typeText = type.value_or("");
    if (event == "ready") {
        Policy::OnReadyEvent();
        debug("Policy ready event handled");
    } else if (event == "shown") {
        Policy::OnShownEvent();
        debug("Policy shown event handled");
    } else if (event == "error") {
        Policy::OnErrorEvent(type);
        debug("Policy error event handled: " + typeText);
    } else if (event == "accepted") {
        Policy::OnAcceptedEvent(type);
        debug("Policy accepted event handled: " + typeText);
    } else if (event == "revoked") {
        Policy::OnRevokedEvent(type);
        debug("Policy revoked event handled: " + typeText);
    }
}

void NativeAnswers::ShareResult(const std::string& text) {
    const auto message = engine::JsonNode::Parse(text);
    if (!message.IsObject()) return;
    // ToString is compared as JSON text, which is why the expected words below carry their quotes.
    // Any other result raises nothing.
    const std::string result = message["result"].ToString();
    if (result == "\"complete\"")
        Sharing::OnCompletedEvent();
    else if (result == "\"canceled\"")
        Sharing::OnCaneledEvent();
    else if (result == "\"error\"")
        Sharing::OnErrorEvent(message["errorText"].ToString());
}

void NativeAnswers::InternetConnection(const std::string& text) {
    // The comparison is exact, so an empty text or "True" counts as no connection.
    if (text == "true")
        Internet::OnSucceededEvent();
    else
        Internet::OnNotEstablishedEvent();
}

void NativeAnswers::PolicyStatus(const std::string& text) {
    const auto message = engine::JsonNode::Parse(text);
    if (!message.IsObject()) return;
    const Policy::Type type = message["type"].ToString();
    // The message supplies only the type; the status is asked of the bridge at this moment. The
    // three tests are independent, so one message may raise several events, in this order, or
    // none.
    if (NativeBridge::IsBasePolicyAccepted()) Policy::OnAcceptedEvent(type);
    if (NativeBridge::IsRegisterPolicyRevoked()) Policy::OnRevokedEvent(type);
    if (NativeBridge::IsRegisterPolicyAccepted()) Policy::OnAcceptedEvent(type);
}

}  // namespace VQEvents
