/*
 * Hands out dense component class ids, counting up from 0.
 */
#include "platform/core/ComponentTypes.h"

#include <stdexcept>

namespace engine {

std::uint32_t ComponentTypes::NextId() {
    static std::uint32_t next = 0;
    // Id 65536 would wrap to 0 in the 16-bit typeId_.
    if (next >= kMaxTypes) throw std::length_error("more component classes than a component can name");
    return next++;
}

}  // namespace engine
