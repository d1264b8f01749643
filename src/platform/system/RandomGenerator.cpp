/*
 * Draws every number from one shared state of four words, which `Next` shifts along by one word a
 * draw. `Seed` and `SetState` replace that state, and `Value` and both `Range`s advance it.
 * `NewUuid` leaves it alone.
 */
#include "platform/system/RandomGenerator.h"

#include <fmt/format.h>

#include <bit>
#include <random>

namespace rz::RandomGenerator {
namespace {

using Words = std::array<std::uint32_t, 4>;

/// Scrambles the seed, so that neighbouring seeds start unrelated sequences.
Words Expand(std::uint32_t seed) {
    Words expanded;
    for (std::uint32_t& word : expanded) {
        // The seed itself moves on too, so each word mixes a different sum. The mixing is
        // reversible, so at most one of the four words can be zero.
        word = seed += 0x9E3779B9;
        word = (word ^ (word >> 16)) * 0x85EBCA6B;
        word = (word ^ (word >> 13)) * 0xC2B2AE35;
        word ^= word >> 16;
    }
    return expanded;
}

Words words = Expand(std::random_device()());

std::uint32_t Next() {
    const std::uint32_t t = words[0] ^ (words[0] << 11);
    words = {words[1], words[2], words[3], words[3] ^ (words[3] >> 19) ^ t ^ (t >> 8)};
    return words[3];
}

}  // namespace

void Seed(std::int32_t seed) {
    words = Expand(static_cast<std::uint32_t>(seed));
}

RandomState State() {
    return std::bit_cast<RandomState>(words);
}

void SetState(RandomState state) {
    // Four zeros, which a save without the state gives, would draw 0 for ever.
    words = state == RandomState{} ? Expand(0) : std::bit_cast<Words>(state);
}

float Value() {
    constexpr std::uint32_t MANTISSA = (1u << 23) - 1;
    return static_cast<float>(Next() & MANTISSA) / static_cast<float>(MANTISSA);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int max) {
    // Drawn before the check for equal bounds, so that even an empty range uses up one step. In 64
    // bits the span cannot overflow: from 5 to 2 it is -3, and a draw of 7 gives 5 - 1 = 4.
    const std::int64_t draw = Next();
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    return static_cast<int>(span > 0 ? min + draw % span : min - draw % -span);
}

std::string NewUuid() {
    static std::random_device source;
    // The masks fix the version digit to 4 and the top two bits of the fourth group to binary 10.
    const Words bits{source(), (source() & 0xFFFF0FFF) | 0x4000, (source() & 0x3FFFFFFF) | 0x80000000, source()};
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", bits[0], bits[1] >> 16, bits[1] & 0xFFFF,
                       bits[2] >> 16, bits[2] & 0xFFFF, bits[3]);
}

}  // namespace rz::RandomGenerator
