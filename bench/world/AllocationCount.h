#pragma once
#include <cstdint>

// The allocations (operator new, which this benchmark replaces) that one thread makes while it is
// watched, those made from inside the GL driver (its shader compiler, its draw setup) counted
// apart from the rest, which are the caller's own.
class AllocationCount {
public:
    // Starts watching the calling thread.
    static void Watch();
    static void StopWatching();
    static std::uint64_t own();
    static std::uint64_t driver();
};
