#pragma once

#include <algorithm>
#include <bit>
#include <span>
#include <tuple>
#include <vector>

#include "platform/base/Numbers.h"

// Integer results round halves to even and stop at the ends of the 32-bit range.
namespace rz::Helper {

constexpr int Sqr(int value) {
    return rz::Saturate(std::int64_t{value} * value);
}

/// With the sign of x.
inline float Frac(float x) {
    return std::fmod(x, 1.0f);
}

/// In single precision.
int IntPow(int x, int y);
int IntPow2(int x);
/// 2 to the power of |x|, with the sign of x; 0 for 0.
int IntPow2KeepSign(int x);

/// Eases in and out between 0 and 1.
float CosLerp(float s);

/// With `min` above `max` the result is `min`.
template <class Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> min, std::type_identity_t<Number> max) {
    return std::max(min, std::min(max, value));
}
constexpr float Clamp(float value) {
    return Clamp01(value);
}
constexpr float Saturate(float value) {
    return Clamp01(value);
}

inline bool IsUsableFloat(float value) {
    return std::isfinite(value);
}
/// Both ends included.
constexpr bool IsInRange(float x, float minRange, float maxRange) {
    return minRange <= x && x <= maxRange;
}

/// Not limited to the range.
int Lerp(int start, int end, float progress);
constexpr float Lerp(float start, float end, float progress) {
    return (end - start) * progress + start;
}
int LerpClamp(int start, int end, float progress);
constexpr float LerpClamp(float start, float end, float progress) {
    return Clamp(Lerp(start, end, progress), start, end);
}

/// Follows the line through the points (keys[i], values[i]), level before the first and after the last.
int LerpArray(std::span<const int> keys, std::span<const int> values, int progress);

/// The two neighbouring entries at a share of the list, and the weight of the second.
template <class T>
std::tuple<T, T, float> LerpArray(const std::vector<T>& values, float progress) {
    const int last = static_cast<int>(values.size()) - 1;
    if (last < 1) return {values.at(0), values.at(0), 0.0f};
    if (!(progress > 0)) return {values[0], values[1], 0.0f};
    const float position = static_cast<float>(last) * progress;
    const int entry = TruncateToInt(position);
    if (entry < last) return {values[entry], values[entry + 1], Frac(position)};
    return {values[last - 1], values[last], 1.0f};
}

/// Into 0 to range - 1, also from below; a range of 0 leaves the index as it is.
constexpr int WrapIndex(int index, int range) {
    return range == 0 ? index : static_cast<int>((std::int64_t{index} % range + range) % range);
}

constexpr int CountBits(std::integral auto value) {
    return std::popcount(static_cast<std::uint32_t>(value));
}

}  // namespace rz::Helper
