/*
 * Carries the offer configuration from storage to the scheduler. Start waits for the SDK, KvtParse
 * obtains the configuration and reads the stored text, InitOffers fills the items, the mark table
 * and the version lists, and SendInterstitial passes on the versions the plan selects. The
 * initialized flag lives in the per-run statics, so components of this class share it and a second
 * one does not parse again.
 */
#include "ads/WynInfoManager.h"

#include <exception>

#include "ads/InterstitialEventManager.h"
#include "ads/OffersConfiguration.h"
#include "ads/WynCycleParser.h"
#include "ads/WynInterstitialParser.h"
#include "ads/WynMarkParser.h"
#include "platform/core/Debug.h"
#include "platform/core/Ref.h"
#include "platform/core/RunState.h"
#include "platform/store/PlayerPrefs.h"
#include "sdk/CustomResourcesManager.h"
#include "sdk/KVTconfigsHandler.h"

namespace ZevaZoz::InterstitialManager {

using C = OffersConfiguration;
using engine::PlayerPrefs;

WynInfoManager::Statics& WynInfoManager::S() { return engine::PerRun<Statics>(); }

void WynInfoManager::Start() {
    // The callback tests a Ref rather than using a bare this, so a call that comes after the
    // component is gone does nothing.
    engine::Ref<WynInfoManager> self(this);
    CustomCode::CustomResourcesManager::isInitPlugin([self] {
        if (self) self->KvtParse();
    });
}

void WynInfoManager::KvtParse() {
    if (S().IsInitialized) return;
    try {
        if (local)
            GetLocalConfig();
        else
            KVTconfigsHandler::KVTConfigs();
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
        return;
    }
    const std::string stored = PlayerPrefs::GetString(C::DEFAULT_STORAGE_CONFIGS, "");
    // With nothing stored the lists stay as they are, yet the plans are still sent and the run
    // counts as initialized.
    if (!stored.empty()) InitOffers(engine::JsonNode::Parse(stored)[C::OFFERS]);
    SendInterstitial();
    // Set last, so an exception from the parsing or sending above leaves the flag false and a
    // later call can try again.
    S().IsInitialized = true;
}

void WynInfoManager::InitOffers(const engine::JsonNode& offers) {
    if (offers.IsNull()) return;
    // The version is recorded before the config is required, so offers without a config update
    // OffersVersion and leave the lists alone.
    if (offers.HasKey(C::VERSION)) S().OffersVersion = offers[C::VERSION].Value();
    if (!offers.HasKey(C::CONFIG)) return;
    const engine::JsonNode config = offers[C::CONFIG];
    WynInterstitialParser::InitInterstitials(interstitialData, config[C::INTERSTITIAL]);
    WynMarkParser::InitMark(markData, config[C::INTERSTITIAL_KEYS]);
    // The lists built from here on look ids up in interstitialData and share its items, so the
    // intervals written above reach the plans too.
    interstitialCyclesData = WynCycleParser::InitCycles(interstitialData, config[C::CYCLES]);
    startInterstitialData =
        WynCycleParser::InitStartInterstitial(interstitialData, config[C::START_INTERSTITIAL]);
    WynCycleParser::InitCurrentVersionOnSession(config[C::INTERSTITIAL_ON_SESSIONS], NumberOfCycle,
                                                NumberOfStartInterstitial);
}

namespace {

// The versions that the plan's numbers name, in plan order (a number named twice adds its
// version twice; one that names no version adds nothing).
template <class Version>
std::vector<Version> Plan(const std::vector<int>& numbers, const std::vector<Version>& versions) {
    std::vector<Version> plan;
    for (int number : numbers)
        for (const Version& version : versions)
            if (version.NumberOfVersion == number) {
                // The first match is enough, as parsed version numbers are unique array positions.
                // Numbers 1, 0, 1, 5 against versions 0 and 1 give 1, 0, 1.
                plan.push_back(version);
                break;
            }
    return plan;
}

}  // namespace

void WynInfoManager::SendInterstitial() {
    InterstitialEventManager::ChangeInterstitialCyclesData(Plan(NumberOfCycle, interstitialCyclesData));
    InterstitialEventManager::ChangeStartInterstitialData(
        Plan(NumberOfStartInterstitial, startInterstitialData));
}

void WynInfoManager::GetLocalConfig() { OffersConfiguration::StorePackagedDefault(); }

}  // namespace ZevaZoz::InterstitialManager
