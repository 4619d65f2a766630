#pragma once
#include <map>
#include <string>
#include <vector>

#include "ads/InterstitialData.h"
#include "platform/json/JsonNode.h"
#include "platform/system/SystemLanguage.h"

namespace ZevaZoz::InterstitialManager {

// The offer buttons' texts per language, from the stored configuration (offers > config >
// Interstitial > <id> > button_text > <code>): the device language's text, else the English
// one, else "".
class OfferButtonTextParser {
public:
    OfferButtonTextParser() = delete;

    using Texts = std::map<std::string, std::string>;

    static const std::vector<std::string>& Keys();
    static const std::map<engine::SystemLanguage, std::string>& languages();

    static std::string CurrentButtonText(const InterstitialData& item, engine::SystemLanguage language);
    static std::string CurrentButtonText(const Texts& texts, engine::SystemLanguage language);
    static std::string CurrentButtonText(const Texts& texts, const std::string& code);
    // The texts of a button_text node under the codes of Keys().
    static Texts ParseJsonToDictionary(const engine::JsonNode& buttonText);
};

}  // namespace ZevaZoz::InterstitialManager
