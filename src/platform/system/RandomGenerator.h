#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace rz {

/// The whole state of the generator, as the four signed words that saves hold.
struct RandomState {
    std::array<std::int32_t, 4> Words{};

    friend bool operator==(const RandomState&, const RandomState&) = default;
};

/// The one global generator (xorshift128). Every draw advances it by exactly one step. Main thread only.
namespace RandomGenerator {

void Seed(std::int32_t seed);
RandomState State();
void SetState(RandomState state);

/// From 0 to 1, both included.
float Value();
/// From `min` to `max`, both included.
float Range(float min, float max);
/// From `min` up to, but without, `max`; `min` when the two are equal. With `max` below `min` it counts down.
int Range(int min, int max);

/// A version-4 UUID in lower case. It has a source of its own, since the global state gets rewound.
std::string NewUuid();

}  // namespace RandomGenerator

/// Puts the generator back, when the scope is left, to where it was when the scope began.
class [[nodiscard]] RandomScope {
public:
    RandomScope() = default;
    /// Draws within the scope come from `state`.
    explicit RandomScope(RandomState state) { RandomGenerator::SetState(state); }
    RandomScope(const RandomScope&) = delete;
    RandomScope& operator=(const RandomScope&) = delete;
    ~RandomScope() { RandomGenerator::SetState(Previous); }

private:
    RandomState Previous = RandomGenerator::State();
};

}  // namespace rz
