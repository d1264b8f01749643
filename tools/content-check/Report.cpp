/*
 * Turns the figures of Town and Pacing into one text: a paragraph with a wrapped list of producers
 * for each tier, then a closing line with the milestones.
 */
#include "content-check/Report.h"

#include "content-check/Pacing.h"

namespace rz {
namespace {

constexpr int HOUSES = 100;
constexpr std::size_t LINE_WIDTH = 110;

std::string ListBuildings(const Catalog& catalog, const Town& town) {
    std::string text;
    std::string line = " ";
    // Walking the catalogue keeps its order, whereas the map is sorted by pointers, which can
    // differ between runs.
    for (const GameEntityData* entity : catalog.Entities) {
        const auto found = town.Buildings.find(entity);
        if (found == town.Buildings.end()) continue;
        const std::string entry = fmt::format("  {:.1f} {}", found->second, entity->Identifier);
        // The width is tested before the entry is added: a line of 100 and an entry of 15 exceed
        // 110, so the line is closed and the entry starts the next.
        if (line.size() + entry.size() > LINE_WIDTH) text += std::exchange(line, " ") + "\n";
        line += entry;
    }
    return text + line + "\n";
}

}  // namespace

std::string PacingReport(const Catalog& catalog) {
    std::string text = fmt::format("{} full houses of each tier, without boosts or research:\n\n", HOUSES);
    for (const PopulationTierData* tier : catalog.Tiers) {
        const Town town(catalog, *tier, HOUSES);
        text += fmt::format("{}: {:.0f} buildings, {:.0f} fields with the houses, {:.0f} {} an hour",
                            EnumName(tier->Population), town.BuildingCount(), town.Fields, town.HourlyTax,
                            EnumName(tier->ProducedResource));
        // A tier whose tree costs nothing gets no figure for it.
        if (town.TreeCost > 0) text += fmt::format(", tree of {} in {:.1f} days", town.TreeCost, town.TreeDays());
        text += "\n" + ListBuildings(catalog, town);
    }
    const Pacing pacing(catalog);
    return text +
           fmt::format(
               "\nColonists after {:.0f} minutes, a second island after {:.0f} hours, a palace after {:.0f} days\n\n",
               pacing.MinutesToColonists, pacing.HoursToSecondIsland, pacing.DaysToPalace);
}

}  // namespace rz
