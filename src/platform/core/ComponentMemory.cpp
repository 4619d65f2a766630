#include "platform/core/ComponentMemory.h"

#include <array>
#include <cstddef>
#include <new>
#include <vector>

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 8;
constexpr std::size_t kLargestPooled = 1024;  // larger components are rare: the general heap
constexpr std::size_t kSlotsPerSlab = 256;

// The slots of one size: free ones are chained through their first bytes.
struct SizeClass {
    struct FreeSlot {
        FreeSlot* next;
    };
    FreeSlot* free = nullptr;
    std::vector<std::byte*> slabs;

    void* Take(std::size_t slotSize) {
        if (!free) AddSlab(slotSize);
        FreeSlot* slot = free;
        free = slot->next;
        return slot;
    }
    void Give(void* p) { free = new (p) FreeSlot{free}; }
    void AddSlab(std::size_t slotSize) {
        // On a cache line, so that slots of 16, 32 or 64 bytes never straddle two. Slabs are
        // kept for the process.
        const std::size_t bytes = slotSize * kSlotsPerSlab;
        auto* slab = static_cast<std::byte*>(::operator new (bytes, std::align_val_t{64}));
        slabs.push_back(slab);
        // Chained so that slots are handed out in address order.
        for (std::size_t i = kSlotsPerSlab; i-- > 0;) Give(slab + i * slotSize);
    }
};

using SizeClasses = std::array<SizeClass, kLargestPooled / kGranule + 1>;
SizeClasses& Classes() {
    // Never freed: components of the last run may go after the other statics.
    static SizeClasses* classes = new SizeClasses;
    return *classes;
}

std::size_t ClassOf(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* ComponentMemory::Allocate(std::size_t size) {
    if (!kPooled || size > kLargestPooled) return ::operator new(size);
    const std::size_t index = ClassOf(size);
    return Classes()[index].Take(index * kGranule);
}

void ComponentMemory::Free(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPooled || size > kLargestPooled) {
        ::operator delete(p);
        return;
    }
    Classes()[ClassOf(size)].Give(p);
}

}  // namespace engine
