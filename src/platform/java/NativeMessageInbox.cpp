#include "platform/java/NativeMessageInbox.h"

#include <mutex>
#include <utility>

namespace engine {

namespace {
struct Inbox {
    std::mutex mutex;
    std::vector<NativeMessage> messages;
    std::uint64_t stages = 0;
};

// Never destroyed: a Java thread may still post while the process exits.
Inbox& TheInbox() {
    static auto* inbox = new Inbox;
    return *inbox;
}
}  // namespace

void NativeMessageInbox::Add(NativeMessage message) {
    auto& inbox = TheInbox();
    std::lock_guard lock(inbox.mutex);
    inbox.messages.push_back(std::move(message));
}

std::vector<NativeMessage> NativeMessageInbox::TakeAll() {
    auto& inbox = TheInbox();
    std::lock_guard lock(inbox.mutex);
    return std::exchange(inbox.messages, {});
}

std::vector<NativeMessage> NativeMessageInbox::TakeForStage(std::uint64_t& stage) {
    auto& inbox = TheInbox();
    std::lock_guard lock(inbox.mutex);
    stage = ++inbox.stages;
    return std::exchange(inbox.messages, {});
}

std::uint64_t NativeMessageInbox::StagesRun() {
    auto& inbox = TheInbox();
    std::lock_guard lock(inbox.mutex);
    return inbox.stages;
}

}  // namespace engine
