#include "platform/core/ComponentTypes.h"

namespace engine {

std::uint32_t ComponentTypes::NextId() {
    static std::uint32_t next = 0;
    return next++;
}

}  // namespace engine
