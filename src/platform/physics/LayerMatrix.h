#pragma once
#include <array>
#include <cstdint>

namespace engine {

// Which pairs of the 32 object layers pass through each other. All collide at first.
class LayerMatrix {
public:
    static constexpr int kLayers = 32;

    // Returns whether anything changed. Layers out of range are left alone.
    bool SetIgnored(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;

private:
    std::array<std::uint32_t, kLayers> ignored_{};  // bit b of row a
};

}  // namespace engine
