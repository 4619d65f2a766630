#pragma once
#include <string>
#include <string_view>

namespace engine {

// A component that takes native messages (see NativeMessages) sent to its object by name.
class MessageReceiver {
public:
    virtual ~MessageReceiver() = default;
    // Handles `method` with its text; false when this receiver has no such method.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

}  // namespace engine
