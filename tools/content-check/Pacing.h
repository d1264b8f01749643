#pragma once

#include <map>

#include "content-check/Catalog.h"

namespace rz {

/// What a number of full, contented houses of one tier take and give, without boosts or research.
struct Town {
    Town(const Catalog& catalog, const PopulationTierData& tier, int houses);

    /// The producers that their goods keep busy. Services are left out: how many it takes is a matter of layout.
    std::map<const GameEntityData*, double> Buildings;
    /// The part of them that makes luxuries.
    std::map<const GameEntityData*, double> LuxuryBuildings;
    /// The land of the houses and of those producers.
    double Fields = 0;
    double HourlyTax = 0;
    double DailyCreativity = 0;
    /// The price of the tier's whole research tree.
    int TreeCost = 0;

    [[nodiscard]] double BuildingCount() const;
    [[nodiscard]] double TreeDays() const { return TreeCost / DailyCreativity; }

private:
    void Supply(const Catalog& catalog, EnumRegion region, EnumResource good, double hourly, int depth, bool isLuxury);
};

/// Rough times to the game's milestones, for a player who follows the tutorial on the difficulty that the first screen
/// offers, and then looks in a few times a day.
struct Pacing {
    explicit Pacing(const Catalog& catalog);

    double MinutesToColonists = 0;
    double HoursToSecondIsland = 0;
    double DaysToPalace = 0;
};

}  // namespace rz
