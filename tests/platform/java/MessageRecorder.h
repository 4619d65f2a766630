#pragma once
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Time.h"
#include "platform/java/MessageReceiver.h"

namespace testing_support {

// A receiver of native messages that records what reached it and in which frame. It knows every
// method unless given a list; the method "Throw" throws.
class MessageRecorder : public engine::Component, public engine::MessageReceiver {
public:
    struct Received {
        std::string method;
        std::string text;
        int frame;
        bool operator==(const Received&) const = default;
    };

    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        if (!known.empty() && !known.contains(std::string(method))) return false;
        if (method == "Throw") throw std::runtime_error("receiver failed");
        received.push_back({std::string(method), text, engine::Time::frameCount()});
        if (onReceive) onReceive(method);
        return true;
    }

    std::set<std::string> known;
    std::vector<Received> received;
    std::function<void(std::string_view)> onReceive;
};

}  // namespace testing_support
