#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

// Small dense ids for component classes, and a memo of which classes are which, so that a
// lookup by type asks each pair of classes once instead of casting every component it meets.
class ComponentTypes {
public:
    static constexpr std::uint32_t kMaxTypes = 1u << 16;  // the width of Component::typeId_

    template <class T>
    static std::uint32_t IdOf() {
        static const std::uint32_t id = NextId();
        return id;
    }

    // Whether `c` (a live, fully built component) is a T. The answer is a fact about the two
    // classes, the same in every run.
    template <class T>
    static bool IsA(const Component& c) {
        if constexpr (std::is_same_v<T, Component>) {
            return true;
        } else {
            static std::vector<std::int8_t> verdicts;  // by exact type id: 0 not asked yet, 1 yes, -1 no
            const std::uint32_t type = c.typeId_;
            if (type >= verdicts.size()) verdicts.resize(type + 1, 0);
            std::int8_t& verdict = verdicts[type];
            if (verdict == 0) verdict = dynamic_cast<const T*>(&c) ? 1 : -1;
            return verdict > 0;
        }
    }

    // `c`, known to be a T, as a T.
    template <class T>
    static T* Cast(Component* c) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return dynamic_cast<T*>(c);  // an interface beside Component
    }

private:
    static std::uint32_t NextId();
};

}  // namespace engine
