#pragma once

#include "core/content/EnumResearch.h"

namespace rz {

/// An authored setting that a research changes: a number grows by the research's value, a flag flips.
template <class T>
struct Researchable {
    Researchable() = default;
    explicit Researchable(T originalValue, EnumResearch research = EnumResearch::None)
        : OriginalValue(originalValue), Research(research) {}

    T OriginalValue{};
    EnumResearch Research = EnumResearch::None;

    [[nodiscard]] bool IsResearched() const;
    [[nodiscard]] T Value() const;
};

using ResearchableBool = Researchable<bool>;
using ResearchableInt = Researchable<int>;
using ResearchableFloat = Researchable<float>;

extern template struct Researchable<bool>;
extern template struct Researchable<int>;
extern template struct Researchable<float>;

}  // namespace rz
