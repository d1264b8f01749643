#pragma once

#include <string>
#include <string_view>

#include "foundation/collections/RandomChoice.h"
#include "platform/base/Geometry.h"

namespace rz {

/// Each axis times a unit draw of its own, x first.
Vec2 Random(Vec2 extent);
Vec3 Random(Vec3 extent);
/// Inside the rectangle; two unit draws.
Vec2 RandomPosition(Rect rect);
/// On the rectangle's border; three unit draws.
Vec2 RandomEdgePosition(Rect rect);

namespace Helper {

/// From mean - jitter to mean + jitter, both included.
int RandomFromMean(int mean, int jitter);

/// The first draw after seeding. The global sequence goes on as if it had not been made.
float RandomFromSeed(int seed);
int RandomRangeFromSeed(int minInclusive, int maxExclusive, int seed);

template <class Array>
Items::Of<Array> RandomFromArray(const Array& values) {
    return RandomItem(values);
}

/// A line of the first text followed by a line of the second.
std::string RandomString(std::string_view prefixes, std::string_view suffixes);

/// The identifier by which saved objects refer to each other. It makes no draw from the global generator.
std::string RandomUID();

/// Smooth noise, roughly from 0 to 1, and 0.5 wherever `uv * scale` is whole.
float GradientNoise(Vec2 uv, float scale);

}  // namespace Helper
}  // namespace rz
