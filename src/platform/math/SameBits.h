#pragma once
#include <cstring>
#include <type_traits>

namespace engine {

// Whether two values hold the same bits: unlike ==, it tells -0 from 0 and finds a NaN equal to
// itself. Caches of float results key on it, so that a hit gives exactly what computing would.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>, "compared byte by byte");
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace engine
