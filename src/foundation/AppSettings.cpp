/*
 * Reads and writes the chosen ship through KeystashHelper without caching it here, while the scene
 * name and the multipliers live in the per-run Statics.
 */
#include "foundation/AppSettings.h"

#include "foundation/KeystashHelper.h"
#include "platform/core/RunState.h"

namespace {
const std::string kCurrentShipKey = "CurrentShip";
// The fallback passed with each read, for when no ship has been stored.
const std::string kDefaultShip = "corvette";
}  // namespace

AppSettings::Statics& AppSettings::S() { return engine::PerRun<Statics>(); }

std::string AppSettings::CurrentShip() { return KeystashHelper::GetString(kCurrentShipKey, kDefaultShip); }

void AppSettings::SetCurrentShip(const std::string& ship) {
    KeystashHelper::SetString(kCurrentShipKey, ship);
}

const std::map<engine::SystemLanguage, std::string>& AppSettings::Languages() {
    using L = engine::SystemLanguage;
    // Built on the first call and shared by later ones. Languages outside these ten have no entry,
    // so a lookup must allow for a miss.
    static const std::map<L, std::string> codes{{L::English, "EN"},  {L::Russian, "RU"},  {L::German, "DE"},
                                                {L::French, "FR"},   {L::Italian, "IT"},  {L::Spanish, "ES"},
                                                {L::Portuguese, "PT"}, {L::Chinese, "ZN"}, {L::Japanese, "JA"},
                                                {L::Korean, "KR"}};
    return codes;
}
