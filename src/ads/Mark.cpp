/*
 * SendMark turns the index into a key text, waits if there is a delay, and Send then looks the
 * text up in the table. The flag is read after the wait, so a key switched off meanwhile asks for
 * nothing.
 */
#include "ads/Mark.h"

#include <fmt/format.h>

#include "ads/BlockManager.h"
#include "ads/InterstitialEventManager.h"
#include "platform/core/Debug.h"

namespace ZevaZoz::InterstitialManager {

bool Mark::ContainKey(const std::string& source) const {
    if (!markInfo) return false;
    // The first match decides, even when it is off: with a=false before a=true, the answer for a
    // is false.
    for (const InterstitialKey& key : markInfo->InterstitialKeys)
        if (key.key == source) return key.isShowing;
    return false;
}

std::vector<std::string> Mark::Keys() const {
    std::vector<std::string> keys;
    if (markInfo)
        for (const InterstitialKey& key : markInfo->InterstitialKeys) keys.push_back(key.key);
    return keys;
}

std::string Mark::CurrentKey() const {
    const std::vector<std::string> keys = Keys();
    return index >= 0 && index < static_cast<int>(keys.size()) ? keys[static_cast<std::size_t>(index)] : "";
}

void Mark::SendMark() {
    if (!markInfo) return;
    const std::size_t count = markInfo->InterstitialKeys.size();
    // With three keys, index 2 passes while 3 and -1 are refused; an empty table refuses every
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        engine::Debug::LogError(
            fmt::format("Mark {}: index {} lies outside the mark table's {} keys", name(), index, count));
        return;
    }
    const std::string source = CurrentKey();
    if (delay > 0) {
        BlockManager::CallBlock();
        StartCoroutine(AskAfterDelay(source));
        return;
    }
    Send(source);
}

void Mark::Send(const std::string& source) {
    if (ContainKey(source)) InterstitialEventManager::ShowInterstitial();
}

// The key is taken by value because the coroutine outlives SendMark's local string.
engine::Routine Mark::AskAfterDelay(std::string source) {
    co_await engine::RealSeconds(delay);
    Send(source);
}

}  // namespace ZevaZoz::InterstitialManager
