#pragma once
#include <cstdint>

// How many times this process has called operator new so far (this benchmark replaces it).
struct AllocationCount {
    static std::uint64_t Now();
};
