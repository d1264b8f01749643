/*
 * Powers, easing and interpolation, mostly computed in float and brought back to int by
 * RoundToInt.
 */
#include "foundation/math/Arithmetic.h"

#include "platform/base/Error.h"

namespace rz::Helper {
namespace {

float Difference(int from, int to) {
    // Widened before subtracting, since the span of two ints can exceed 32 bits: from -2000000000
    // to 2000000000 it is 4000000000.
    return static_cast<float>(std::int64_t{to} - from);
}

}  // namespace

int IntPow(int x, int y) {
    return RoundToInt(std::pow(static_cast<float>(x), static_cast<float>(y)));
}

int IntPow2(int x) {
    return IntPow(2, x);
}

int IntPow2KeepSign(int x) {
    if (x == 0) return 0;
    const int magnitude = RoundToInt(std::pow(2.0f, std::abs(static_cast<float>(x))));
    return x < 0 ? -magnitude : magnitude;
}

float CosLerp(float s) {
    return static_cast<float>((1 - std::cos(std::numbers::pi * s)) / 2);
}

int Lerp(int start, int end, float progress) {
    // Only the offset is rounded: from 11 to 21 at 0.25 it is 2.5, which becomes 2 and gives 13.
    return rz::Saturate(std::int64_t{start} + RoundToInt(Difference(start, end) * progress));
}

int LerpClamp(int start, int end, float progress) {
    return Clamp(Lerp(start, end, progress), start, end);
}

int LerpArray(std::span<const int> keys, std::span<const int> values, int progress) {
    if (keys.empty() || values.size() < keys.size()) throw Error("{} keys for {} values", keys.size(), values.size());
    if (progress < keys[0]) return values[0];
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // Keys must ascend. Segments are half-open, so two equal keys form one that nothing
        // enters, and t never divides by zero.
        if (progress < keys[i] || progress >= keys[i + 1]) continue;
        const float t = Difference(keys[i], progress) / Difference(keys[i], keys[i + 1]);
        return RoundToInt((1 - t) * static_cast<float>(values[i]) + t * static_cast<float>(values[i + 1]));
    }
    return values.back();
}

}  // namespace rz::Helper
