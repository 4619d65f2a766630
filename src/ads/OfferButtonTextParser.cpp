#include "ads/OfferButtonTextParser.h"

#include "ads/OffersConfiguration.h"

namespace ZevaZoz::InterstitialManager {

using engine::SystemLanguage;

const std::vector<std::string>& OfferButtonTextParser::Keys() {
    static const std::vector<std::string> keys{"EN", "DE", "IT", "ES", "PT", "FR", "ZH", "JA", "RU", "KO"};
    return keys;
}

const std::map<SystemLanguage, std::string>& OfferButtonTextParser::languages() {
    static const std::map<SystemLanguage, std::string> codes{
        {SystemLanguage::English, "EN"},
        {SystemLanguage::German, "DE"},
        {SystemLanguage::Italian, "IT"},
        {SystemLanguage::Spanish, "ES"},
        {SystemLanguage::Portuguese, "PT"},
        {SystemLanguage::French, "FR"},
        {SystemLanguage::Chinese, "ZH"},
        {SystemLanguage::ChineseSimplified, "ZH"},
        {SystemLanguage::ChineseTraditional, "ZH"},
        {SystemLanguage::Japanese, "JA"},
        {SystemLanguage::Russian, "RU"},
        {SystemLanguage::Korean, "KO"},
    };
    return codes;
}

OfferButtonTextParser::Texts OfferButtonTextParser::ParseJsonToDictionary(
    const engine::JsonNode& buttonText) {
    Texts texts;
    for (const std::string& code : Keys())
        if (buttonText.HasKey(code)) texts[code] = buttonText[code].Value();
    return texts;
}

std::string OfferButtonTextParser::CurrentButtonText(const InterstitialData& item, SystemLanguage language) {
    const engine::JsonNode entry =
        OffersConfiguration::Stored()[OffersConfiguration::INTERSTITIAL][item.Id()];
    if (!entry.HasKey("button_text")) return "";
    return CurrentButtonText(ParseJsonToDictionary(entry["button_text"]), language);
}

std::string OfferButtonTextParser::CurrentButtonText(const Texts& texts, SystemLanguage language) {
    const auto code = languages().find(language);
    if (code != languages().end() && texts.contains(code->second))
        return CurrentButtonText(texts, code->second);
    return CurrentButtonText(texts, std::string("EN"));
}

std::string OfferButtonTextParser::CurrentButtonText(const Texts& texts, const std::string& code) {
    const auto text = texts.find(code);
    return text == texts.end() ? "" : text->second;
}

}  // namespace ZevaZoz::InterstitialManager
