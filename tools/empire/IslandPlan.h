#pragma once

#include <optional>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumRegion.h"

namespace rz {

class MapGeneratorSettings;

/// What one island of the empire is to become.
struct IslandPlan {
    struct Quarter {
        EnumPopulation Tier;
        int Houses;
    };

    EnumRegion Region;
    int Size;
    /// From the harbour outwards.
    std::vector<Quarter> Quarters;
    /// Workshops are added, needed or not, until there are this many or the land is used up.
    int Producers;
    /// The palace is at this stage, and on its way to the next if there is one.
    std::optional<int> PalaceStage;

    /// The first is for the island on which the game began, the second for the capital.
    static std::vector<IslandPlan> ForScale(double scale);

    /// Islands of different numbers lack different fertilities, so that they have something to trade.
    [[nodiscard]] MapGeneratorSettings Terrain(int number) const;
};

}  // namespace rz
