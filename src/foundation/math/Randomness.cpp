/*
 * Draws points, numbers and identifiers from the global RandomGenerator, and computes gradient
 * noise from coordinates alone, without a draw. GradientNoise scales its input for LatticeNoise,
 * which blends the slopes that LatticeGradient hashes for the four corners of a cell.
 */
#include "foundation/math/Randomness.h"

#include "foundation/math/Arithmetic.h"
#include "foundation/math/Vectors.h"
#include "foundation/translation/NameGenerator.h"

namespace rz {
namespace {

/// A permutation polynomial: it scrambles the lattice coordinates and stays exact in single precision.
constexpr float LATTICE_PERIOD = 289;
// Inputs here are whole and stay below 577 in size, so the product is at most 576 * 19585 =
// 11280960, under the 2^24 up to which a float holds every whole number.
float Permute(float value) {
    return std::fmod(value * (34 * value + 1), LATTICE_PERIOD);
}

// The vector before normalizing lies on a diamond where |x| + |y| is 0.5, so it is never zero.
// Corner (0, 0) hashes to 0, which gives x = -1 and the gradient (0, 1).
Vec2 LatticeGradient(Vec2 point) {
    constexpr float DIRECTION_COUNT = 41;
    const Vec2 wrapped = Mod(point, LATTICE_PERIOD);
    // Hashing x before adding y makes the order of the axes count: (1, 2) hashes to 54, but (2, 1)
    // to 156.
    const float x = Helper::Frac(Permute(wrapped.y + Permute(wrapped.x)) / DIRECTION_COUNT) * 2 - 1;
    return Vec2{x - std::floor(x + 0.5f), std::abs(x) - 0.5f}.Normalized();
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (6 * t - 15) + 10);
}

float LatticeNoise(Vec2 point) {
    // Floor, not truncation, keeps the offset from 0 to 1 below zero too: -0.25 lies in cell -1 at
    // 0.75.
    const Vec2 cell = Floor(point);
    const Vec2 offset = point - cell;
    const auto slope = [&](Vec2 corner) { return Dot(LatticeGradient(cell + corner), offset - corner); };
    const float left = Helper::Lerp(slope({0, 0}), slope({0, 1}), Fade(offset.y));
    const float right = Helper::Lerp(slope({1, 0}), slope({1, 1}), Fade(offset.y));
    return Helper::Lerp(left, right, Fade(offset.x));
}

}  // namespace

// A braced list is evaluated from left to right, which fixes the order of the draws.
Vec2 Random(Vec2 extent) {
    return {extent.x * RandomGenerator::Value(), extent.y * RandomGenerator::Value()};
}

Vec3 Random(Vec3 extent) {
    const Vec2 plane = Random(xy(extent));
    return {plane.x, plane.y, extent.z * RandomGenerator::Value()};
}

Vec2 RandomPosition(Rect rect) {
    return rect.Min() + Random(rect.Size());
}

// All three draws come before the branch, so both paths advance the sequence equally. The pair of
// sides is chosen evenly whatever their lengths: a 10 by 2 rectangle gets about half its points on
// the two short sides.
Vec2 RandomEdgePosition(Rect rect) {
    const bool isHorizontal = RandomGenerator::Value() > 0.5f;
    const Vec2 draws = Random(Vec2{1, 1});
    if (isHorizontal) return {rect.xMin + draws.x * rect.width, draws.y > 0.5f ? rect.yMin : rect.yMax()};
    return {draws.x > 0.5f ? rect.xMin : rect.xMax(), rect.yMin + draws.y * rect.height};
}

int Helper::RandomFromMean(int mean, int jitter) {
    // In 64 bits the sums cannot overflow before they are saturated.
    const std::int64_t centre = mean;
    return RandomGenerator::Range(rz::Saturate(centre - jitter), rz::Saturate(centre + jitter + 1));
}

float Helper::RandomFromSeed(int seed) {
    const RandomScope scope;
    RandomGenerator::Seed(seed);
    return RandomGenerator::Value();
}

int Helper::RandomRangeFromSeed(int minInclusive, int maxExclusive, int seed) {
    const RandomScope scope;
    RandomGenerator::Seed(seed);
    return RandomGenerator::Range(minInclusive, maxExclusive);
}

std::string Helper::RandomString(std::string_view prefixes, std::string_view suffixes) {
    return NameGenerator::RandomString(prefixes, suffixes);
}

std::string Helper::RandomUID() {
    return RandomGenerator::NewUuid();
}

float Helper::GradientNoise(Vec2 uv, float scale) {
    return LatticeNoise(uv * scale) + 0.5f;
}

}  // namespace rz
