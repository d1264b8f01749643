#pragma once

#include "core/content/EnumRegion.h"

namespace rz {

/// Where in one region an enemy type may be placed. A maximum of 0 or less means that there is none.
struct CampRequirement {
    /// None stands for every region without an entry of its own.
    EnumRegion Region = EnumRegion::None;
    int MinCampSize = 0;
    int MaxCampSize = 0;
    int MinIslandSize = 0;
    int MaxIslandSize = 0;
    bool PreventInBossCamp = false;
    bool IsNotAvailableInThisRegion = false;

    /// `totalCount` is the camp's unit budget.
    [[nodiscard]] constexpr bool CanBeInCamp(int islandSize, int totalCount, bool hasBoss) const {
        return CanBeOnIsland(islandSize) && IsWithin(totalCount, MinCampSize, MaxCampSize) &&
               !(hasBoss && PreventInBossCamp);
    }
    [[nodiscard]] constexpr bool CanBeOnIsland(int islandSize) const {
        return !IsNotAvailableInThisRegion && IsWithin(islandSize, MinIslandSize, MaxIslandSize);
    }
    [[nodiscard]] constexpr bool CanBeBossForIsland(int islandSize) const { return CanBeOnIsland(islandSize); }

private:
    static constexpr bool IsWithin(int value, int min, int max) { return value >= min && (max <= 0 || value <= max); }
};

}  // namespace rz
