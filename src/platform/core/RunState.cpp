#include "platform/core/RunState.h"

namespace engine {

namespace {
std::unique_ptr<RunState>& CurrentSlot() {
    static std::unique_ptr<RunState> current;
    return current;
}
}  // namespace

std::uint64_t RunState::NextId() {
    static std::uint64_t last = 0;
    return ++last;
}

RunState::~RunState() {
    // Reverse order of creation: later items may refer to earlier ones.
    while (!items_.empty()) items_.pop_back();
}

RunState& RunState::Current() {
    auto& slot = CurrentSlot();
    if (!slot) {
        slot = std::make_unique<RunState>();
        currentId_ = slot->id();
    }
    return *slot;
}

void RunState::Reset() {
    auto& slot = CurrentSlot();
    slot.reset();
    slot = std::make_unique<RunState>();
    currentId_ = slot->id();
}

}  // namespace engine
