#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace rz {

/// A running total that reads and is assigned like an int, but stays at the limit when a very long game reaches it.
class Tally {
public:
    constexpr Tally() = default;
    constexpr Tally(std::int64_t value) : _Value(static_cast<int>(std::clamp(value, MIN, MAX))) {}

    constexpr operator int() const { return _Value; }

    constexpr Tally& operator+=(std::int64_t amount) { return *this = _Value + std::clamp(amount, -SPAN, SPAN); }
    constexpr Tally& operator-=(std::int64_t amount) { return *this = _Value - std::clamp(amount, -SPAN, SPAN); }
    constexpr Tally& operator++() { return *this += 1; }
    constexpr Tally& operator--() { return *this -= 1; }

    template <class... Terms>
    [[nodiscard]] static constexpr int Sum(Terms... terms) {
        return Tally((std::int64_t{0} + ... + static_cast<int>(terms)));
    }

private:
    static constexpr std::int64_t MIN = std::numeric_limits<int>::min();
    static constexpr std::int64_t MAX = std::numeric_limits<int>::max();
    static constexpr std::int64_t SPAN = MAX - MIN;

    int _Value = 0;
};

}  // namespace rz
