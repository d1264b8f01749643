#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <numbers>

namespace rz {

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float RADIANS_PER_DEGREE = PI / 180;
inline constexpr int MAX_INT = std::numeric_limits<int>::max();
inline constexpr int MIN_INT = std::numeric_limits<int>::min();

/// Narrows a wide sum or product, stopping at the ends of the range.
constexpr int Saturate(std::int64_t value) {
    return value > MAX_INT ? MAX_INT : value < MIN_INT ? MIN_INT : static_cast<int>(value);
}

/// Cuts towards zero. Like the roundings below it stops at the ends of the range and turns NaN into 0.
template <std::floating_point F>
constexpr int TruncateToInt(F value) {
    if (value != value) return 0;
    const auto wide = static_cast<double>(value);
    return wide >= MAX_INT ? MAX_INT : wide <= MIN_INT ? MIN_INT : static_cast<int>(wide);
}

/// Halves go to the even neighbour.
template <std::floating_point F>
int RoundToInt(F value) {
    return TruncateToInt(std::nearbyint(value));
}

template <std::floating_point F>
int FloorToInt(F value) {
    return TruncateToInt(std::floor(value));
}

template <std::floating_point F>
int CeilToInt(F value) {
    return TruncateToInt(std::ceil(value));
}

constexpr float Clamp01(float value) {
    return value < 0 ? 0 : value > 1 ? 1 : value;
}

}  // namespace rz
