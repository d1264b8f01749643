/*
 * Defines the tabs of resource lists, two fixed tab sequences and a glyph for each tab. A new
 * category must be added by hand to the arrays and the switch, as neither is derived from the
 * enum.
 */
#pragma once

#include <array>
#include <string_view>

#include "platform/base/Enum.h"

namespace rz {

/// The tabs of resource lists.
RZ_ENUM(EnumResourceCategory, All = 0, Available = 1, Need = 2, Material = 3, Intermediate = 4);

namespace EnumResourceCategoryExtensions {

inline constexpr std::array AllCategories{EnumResourceCategory::All, EnumResourceCategory::Available,
                                          EnumResourceCategory::Need, EnumResourceCategory::Material,
                                          EnumResourceCategory::Intermediate};
// Keeps the order of `AllCategories`, so the remaining tabs do not change places.
inline constexpr std::array CategoriesWithoutAvailable{EnumResourceCategory::All, EnumResourceCategory::Need,
                                                       EnumResourceCategory::Material,
                                                       EnumResourceCategory::Intermediate};

/// The tab's glyph in the icon font.
constexpr std::string_view TabIcon(EnumResourceCategory category) {
    // Without a default case, a compiler that warns about unhandled enumerators can point out a
    // missing tab.
    switch (category) {
        case EnumResourceCategory::All: return "\uF0C9";
        case EnumResourceCategory::Available: return "\uF49C";
        case EnumResourceCategory::Need: return "\uF59A";
        case EnumResourceCategory::Material: return "\uF7D9";
        case EnumResourceCategory::Intermediate: return "\uF864";
    }
    // Reached only by a number outside the enum, such as one cast from an int.
    return "";
}

}  // namespace EnumResourceCategoryExtensions

}  // namespace rz
