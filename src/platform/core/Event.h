#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription; also usable to unsubscribe every handler of an owner.
struct Connection {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// A typed signal. Raising one nobody subscribed to does nothing. Handlers removed while the
// event is being raised are skipped and dropped after the outermost raise; handlers added
// while it is raised run from the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Connection Subscribe(Handler handler, const void* owner = nullptr) {
        handlers_.push_back({++lastId_, owner, std::move(handler)});
        return {lastId_};
    }

    // Member-function subscription, removable with Unsubscribe(object, method).
    template <class T, class Method>
    Connection Subscribe(T* object, Method method) {
        auto c = Subscribe([object, method](Args... args) { (object->*method)(args...); }, object);
        handlers_.back().method = MethodKey(method);
        return c;
    }

    void Unsubscribe(Connection c) {
        for (auto& h : handlers_)
            if (h.id == c.id) h.removed = true;
        Compact();
    }

    // Removes every handler that was subscribed with this owner.
    void UnsubscribeOwner(const void* owner) {
        for (auto& h : handlers_)
            if (owner != nullptr && h.owner == owner) h.removed = true;
        Compact();
    }

    template <class T, class Method>
    void Unsubscribe(T* object, Method method) {
        auto key = MethodKey(method);
        for (auto& h : handlers_)
            if (!h.removed && h.owner == object && h.method == key) {
                h.removed = true;
                break;  // one `-=` removes one subscription
            }
        Compact();
    }

    void Raise(Args... args) {
        ++raising_;
        const std::size_t count = handlers_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (handlers_[i].removed) continue;
            Handler h = handlers_[i].fn;  // copy: the list may grow during the call
            h(args...);
        }
        --raising_;
        Compact();
    }

    bool HasHandlers() const {
        return std::any_of(handlers_.begin(), handlers_.end(), [](const Entry& e) { return !e.removed; });
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return !e.removed; }));
    }
    void Clear() {
        for (auto& h : handlers_) h.removed = true;
        Compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        Handler fn;
        std::vector<unsigned char> method{};
        bool removed = false;
    };

    template <class Method>
    static std::vector<unsigned char> MethodKey(Method m) {
        std::vector<unsigned char> key(sizeof(Method));
        std::copy_n(reinterpret_cast<const unsigned char*>(&m), sizeof(Method), key.begin());
        return key;
    }

    void Compact() {
        if (raising_ > 0) return;
        handlers_.erase(std::remove_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.removed; }),
                        handlers_.end());
    }

    std::vector<Entry> handlers_;
    std::uint64_t lastId_ = 0;
    int raising_ = 0;
};

}  // namespace engine
