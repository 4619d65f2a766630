/*
 * Keeps one bit for each ordered pair of layers and writes both orders together, so a lookup gives
 * the same answer either way round.
 */
#include "platform/physics/LayerMatrix.h"

#include <initializer_list>
#include <utility>

namespace engine {

namespace {
bool InRange(int layer) { return layer >= 0 && layer < LayerMatrix::kLayers; }
std::uint32_t Bit(int layer) { return std::uint32_t{1} << layer; }
}  // namespace

bool LayerMatrix::SetIgnored(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b) || Ignored(a, b) == ignore) return false;
    // Ignoring 3 and 5 sets bit 5 of row 3 and bit 3 of row 5; for a layer paired with itself both
    // turns write the same bit.
    for (auto [row, column] : {std::pair{a, b}, std::pair{b, a}}) {
        if (ignore)
            ignored_[static_cast<std::size_t>(row)] |= Bit(column);
        else
            ignored_[static_cast<std::size_t>(row)] &= ~Bit(column);
    }
    return true;
}

bool LayerMatrix::Ignored(int a, int b) const {
    return InRange(a) && InRange(b) && (ignored_[static_cast<std::size_t>(a)] & Bit(b)) != 0;
}

}  // namespace engine
