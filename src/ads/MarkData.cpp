/*
 * Builds the mark table from JSON and keeps one copy in per-run state. Callers of Shared hold the
 * same object, so a flag changed by one is seen by the others.
 */
#include "ads/MarkData.h"

#include "platform/core/Debug.h"
#include "platform/core/RunState.h"
#include "platform/json/JsonNode.h"
#include "platform/resources/Resources.h"

namespace ZevaZoz::InterstitialManager {

namespace {
struct SharedTable {
    bool loaded = false;
    std::shared_ptr<MarkData> table;
};
}  // namespace

std::shared_ptr<MarkData> MarkData::FromJson(const std::string& text) {
    const engine::JsonNode keys = engine::JsonNode::Parse(text)["InterstitialKeys"];
    // Anything but an array gives null, while an empty array gives a valid table without keys.
    if (!keys.IsArray()) return nullptr;
    auto table = std::make_shared<MarkData>();
    for (const engine::JsonNode& entry : keys.Children())
        table->InterstitialKeys.push_back({entry["key"].Value(), entry["isShowing"].AsBool()});
    return table;
}

std::shared_ptr<MarkData> MarkData::Shared() {
    SharedTable& shared = engine::PerRun<SharedTable>();
    if (!shared.loaded) {
        // Set before the read, so a failed load is not retried: its error is logged once and later
        // calls return null.
        shared.loaded = true;
        const auto text = engine::Resources::LoadText(RESOURCE_PATH);
        if (text) shared.table = FromJson(*text);
        if (!shared.table) engine::Debug::LogError(std::string("No mark table at ") + RESOURCE_PATH);
    }
    return shared.table;
}

}  // namespace ZevaZoz::InterstitialManager
