#include "platform/math/Random.h"

#include <cmath>
#include <cstdint>
#include <random>

#include "platform/core/RunState.h"
#include "platform/math/Mathf.h"

namespace engine {

namespace {

struct RandomState {
    std::mt19937 engine{1};
};

std::mt19937& Engine() { return PerRun<RandomState>().engine; }

}  // namespace

void Random::InitState(int seed) { Engine().seed(static_cast<std::uint32_t>(seed)); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Reject the top partial block of raw values so every result is equally likely.
    constexpr std::uint64_t kValues = std::uint64_t{1} << 32;
    std::uint64_t limit = kValues - kValues % span;
    std::uint64_t raw = 0;
    do {
        raw = Engine()();
    } while (raw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(raw % span));
}

float Random::Range(float min, float max) {
    // In double the ends are hit exactly, and rounding back to float cannot leave [min, max].
    double t = Value();
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(Engine()()) / static_cast<double>(std::mt19937::max()));
}

Vector2 Random::InsideUnitCircle() {
    // Rejection from the square keeps the points uniform and exactly inside.
    while (true) {
        Vector2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (v.SqrMagnitude() <= 1.0f) return v;
    }
}

Vector3 Random::OnUnitSphere() {
    // Points too close to the centre have no reliable direction.
    while (true) {
        Vector3 v = InsideUnitSphere();
        if (v.SqrMagnitude() > 1e-4f) return v.Normalized();
    }
}

Quaternion Random::RotationUniform() {
    // Uniform on the unit 4-sphere from three uniform numbers.
    float u = Value();
    float a = Value() * 2.0f * Mathf::PI;
    float b = Value() * 2.0f * Mathf::PI;
    float s = std::sqrt(1.0f - u);
    float t = std::sqrt(u);
    return Quaternion{s * std::sin(a), s * std::cos(a), t * std::sin(b), t * std::cos(b)}.Normalized();
}

}  // namespace engine
