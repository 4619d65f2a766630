#include "platform/java/NativeMessages.h"

#include "platform/core/RunState.h"
#include "platform/java/NativeMessageInbox.h"
#include "platform/java/NativeMessageQueue.h"

namespace engine {

void NativeMessages::Post(std::string objectName, std::string method, std::string text, int delayFrames) {
    NativeMessageInbox::Add({std::move(objectName), std::move(method), std::move(text), delayFrames});
}

std::uint64_t NativeMessages::StagesRun() { return NativeMessageInbox::StagesRun(); }

void NativeMessages::BeginRun() {
    NativeMessageInbox::TakeAll();
    PerRun<NativeMessageQueue>();
}

}  // namespace engine
