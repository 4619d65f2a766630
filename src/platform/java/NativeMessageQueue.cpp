#include "platform/java/NativeMessageQueue.h"

#include <algorithm>
#include <exception>

#include "platform/core/Debug.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/java/MessageReceiver.h"
#include "platform/java/NativeMessageInbox.h"

namespace engine {

NativeMessageQueue::NativeMessageQueue() {
    FrameHooks::Add(FrameStage::NativeMessages, [this] { DeliverDue(); });
}

void NativeMessageQueue::DeliverDue() {
    std::uint64_t stage = 0;
    for (auto& message : NativeMessageInbox::TakeForStage(stage)) {
        const auto delay = static_cast<std::uint64_t>(std::max(0, message.delayFrames));
        waiting_.push_back({std::move(message), stage + delay});
    }
    std::vector<NativeMessage> due;
    std::erase_if(waiting_, [&](Waiting& w) {
        if (w.dueStage > stage) return false;
        due.push_back(std::move(w.message));
        return true;
    });
    // What the receivers post now waits in the inbox for the next stage.
    for (const auto& message : due) Deliver(message);
}

void NativeMessageQueue::Deliver(const NativeMessage& message) {
    GameObject* target = GameObject::Find(message.objectName);
    if (!target) {
        Debug::LogWarning("Native message " + message.method + " to a missing object: " + message.objectName);
        return;
    }
    bool known = false;
    for (MessageReceiver* receiver : target->GetComponents<MessageReceiver>()) {
        try {
            known = receiver->ReceiveMessage(message.method, message.text) || known;
        } catch (const std::exception& e) {
            known = true;
            Debug::LogException(e);
        }
    }
    if (!known) Debug::LogWarning("Native message " + message.method + " unknown to " + message.objectName);
}

}  // namespace engine
