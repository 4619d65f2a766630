// Feeds the facade's native message entry points arbitrary messages, through the engine's
// native-message queue and a whole frame. An input is the method name, a line break, and the
// message text. Any exception that a handler lets out is a finding, as is any crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "ads/MockBridge.h"
#include "ads/NativeBridge.h"
#include "ads/VQEvents.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/java/NativeMessages.h"

namespace {

using Facade = VQEvents::VQEvents;

// One run for the whole session: the facade started on the mock bridge, in debug mode and with
// the pause controller wired, so that every handler's whole path runs.
engine::Engine& Run() {
    static std::unique_ptr<engine::Engine> run = [] {
        engine::EngineOptions options;
        options.assetsDir = NB_ASSETS_DIR;
        options.echoLog = false;
        auto made = std::make_unique<engine::Engine>(options);
        engine::Debug::MessageReceived().Subscribe(
            [](const std::string&, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Exception) std::abort();  // a handler let an exception out
            });
        VQEvents::NativeBridge::Install(std::make_unique<VQEvents::MockBridge>());
        engine::SceneManager::SetBuildList(
            {{"SceneCustomCode", [] {
                  auto* facade = engine::GameObject::Create("VQEvents")->AddComponent<Facade>();
                  facade->DebugMode = true;
                  facade->AutoPause = true;
              }}});
        made->Boot(0);
        for (int i = 0; i < 10 && !Facade::S().isInit; ++i) made->Step(1.0 / 60);
        if (!Facade::S().isInit) std::abort();
        return made;
    }();
    return *run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& run = Run();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto lineBreak = input.find('\n');
    const std::string method(input.substr(0, lineBreak));
    const std::string text(lineBreak == std::string_view::npos ? std::string_view()
                                                               : input.substr(lineBreak + 1));
    engine::NativeMessages::Post("VQEvents", method, text);
    run.Step(1.0 / 60);
    return 0;
}
