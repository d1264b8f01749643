#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "core/content/EnumPopulation.h"

namespace rz {

/// One value for each `EnumPopulation`, found by plain indexing. The key must be a named value.
template <class T>
class TierTable {
public:
    T& operator[](EnumPopulation tier) { return Values[IndexOf(tier)]; }
    const T& operator[](EnumPopulation tier) const { return Values[IndexOf(tier)]; }
    void Clear() { Values = {}; }

private:
    static constexpr std::size_t INFINITE_INDEX = static_cast<std::size_t>(EnumPopulation::Archmages) + 1;

    static constexpr std::size_t IndexOf(EnumPopulation tier) {
        return std::min(static_cast<std::size_t>(tier), INFINITE_INDEX);
    }

    std::array<T, INFINITE_INDEX + 1> Values{};
};

}  // namespace rz
