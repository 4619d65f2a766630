#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/InterstitialCyclesData.h"
#include "ads/InterstitialData.h"
#include "ads/MarkData.h"
#include "ads/StartInterstitialData.h"
#include "platform/core/Component.h"
#include "platform/json/JsonNode.h"

namespace ZevaZoz::InterstitialManager {

// Reads the offer configuration once per run, after the SDK start-up: the items' intervals and
// the placement keys go straight into the shared assets, and the launch plans of start items and
// cycles go to the scheduler through its hub.
class WynInfoManager : public engine::Component {
public:
    struct Statics {
        std::string OffersVersion;
        bool IsInitialized = false;
    };
    static Statics& S();

    bool local = false;  // read the packaged default instead of fetching the remote configuration
    std::vector<std::shared_ptr<InterstitialData>> interstitialData;
    std::shared_ptr<MarkData> markData = MarkData::Shared();

    std::vector<int> NumberOfCycle;
    std::vector<int> NumberOfStartInterstitial;
    std::vector<InterstitialCyclesData> interstitialCyclesData;
    std::vector<StartInterstitialData> startInterstitialData;

    void Start() override;

    // The parse, once per run; a packaged file that cannot be read is logged and leaves the run
    // unparsed, so a later call tries again.
    virtual void KvtParse();
    virtual void InitOffers(const engine::JsonNode& offers);
    // Sends the launch plans: the versions the plan numbers name, in plan order.
    void SendInterstitial();
    // Stores the packaged default configuration; a file that cannot be read throws
    // std::runtime_error.
    void GetLocalConfig();
};

}  // namespace ZevaZoz::InterstitialManager
