#pragma once
#include <functional>
#include <vector>

#include "platform/core/Event.h"

namespace engine {

// A widget's listener list: listeners added in code can be removed one by one (by the
// connection, or by owner) or all at once, as widgets allow.
template <class... Args>
class UIEvent {
public:
    Connection AddListener(std::function<void(Args...)> listener, const void* owner = nullptr) {
        return event_.Subscribe(std::move(listener), owner);
    }
    template <class T, class Method>
    Connection AddListener(T* object, Method method) {
        return event_.Subscribe(object, method);
    }
    void RemoveListener(Connection c) { event_.Unsubscribe(c); }
    template <class T, class Method>
    void RemoveListener(T* object, Method method) {
        event_.Unsubscribe(object, method);
    }
    void RemoveListenersOf(const void* owner) { event_.UnsubscribeOwner(owner); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) { event_.Raise(args...); }
    std::size_t ListenerCount() const { return event_.Count(); }

private:
    Event<Args...> event_;
};

}  // namespace engine
