#pragma once
#include <cstddef>

namespace engine {

// Memory for components: slabs of equal slots, one set per size, so that the components of a
// class mostly lie side by side, as per-type storage would keep them, and a phase pass streams
// through memory instead of hopping between the objects' other allocations. Freed slots are
// reused; slabs stay for the process. Components are made and freed on the main thread only.
// Under AddressSanitizer every component gets its own allocation, so that a use after free is
// still caught.
class ComponentMemory {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size) noexcept;
};

}  // namespace engine
