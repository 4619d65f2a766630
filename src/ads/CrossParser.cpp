/*
 * Compares the corner configured for an offer with this cross's own corner and switches the object
 * off when they differ. OnEnable reads the stored configuration afresh each time, cleans the text
 * and hands it to ParsePosition.
 */
#include "ads/CrossParser.h"

#include <algorithm>
#include <cctype>

#include "ads/OffersConfiguration.h"
#include "platform/core/GameObject.h"

using ZevaZoz::InterstitialManager::OffersConfiguration;

namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative char values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool CrossParser::ParsePosition(const std::string& text, CrossPosition& position) {
    static const std::pair<const char*, CrossPosition> names[] = {
        {"topleft", CrossPosition::TopLeft},
        {"topright", CrossPosition::TopRight},
        {"bottomleft", CrossPosition::BottomLeft},
        {"bottomright", CrossPosition::BottomRight},
    };
    const std::string lower = Lower(text);
    for (const auto& [name, corner] : names)
        if (lower == name) {
            position = corner;
            return true;
        }
    return false;
}

void CrossParser::OnEnable() {
    const engine::JsonNode entry =
        OffersConfiguration::Stored()[OffersConfiguration::INTERSTITIAL][offerName];
    std::string text;
    if (entry.HasKey("cross_position")) {
        text = entry["cross_position"].ToString();
        // Quotes become blanks that Trimmed then cuts off: "TopRight" in quotes ends as TopRight,
        // which matches topright.
        std::replace(text.begin(), text.end(), '"', ' ');
        text = Trimmed(text);
    }
    CrossPosition configured = CrossPosition::TopLeft;
    // The result can be ignored because ParsePosition leaves its output untouched on failure, so
    // TopLeft stands for missing or unknown text.
    ParsePosition(text, configured);
    if (crossPosition != configured) gameObject().SetActive(false);
}
