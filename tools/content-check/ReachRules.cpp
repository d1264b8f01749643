/*
 * Runs the search of Progress once for each choice of packs and files a problem for what exists
 * under that choice but was not reached. The choices go from all packs, through each one missing,
 * to none, and the first that adds a problem ends the check.
 */
#include "content-check/Progress.h"
#include "content-check/Rules.h"
#include "military/camp/EnemyCamp.h"

namespace rz {
namespace {

/// `when` names the choice of packs.
void CheckProgress(const Catalog& catalog, const Progress& progress, const std::string& when, Problems& problems) {
    for (const GameEntityData* entity : catalog.Entities) {
        if (!progress.Exists(*entity) || progress.Entities.contains(entity) || ComponentOf<EnemyCamp>(*entity))
            continue;
        // The condition is always false because the loop has already skipped whatever is in order.
        Verdict(problems, "Entity", entity->Identifier)
            .Unless(false, "out of reach {}: {}", when, progress.Obstacle(*entity));
    }
    for (const PopulationTierData* tier : catalog.Tiers) {
        if (!progress.Exists(tier->Population)) continue;
        const Verdict verdict(problems, "Tier", tier->Population);
        // A tier is reached as soon as its house stands, so its needs are checked separately and
        // both problems can appear.
        const std::string need = progress.UnmetNeed(*tier);
        verdict.Unless(progress.Tiers.contains(tier->Population), "out of reach {}", when);
        verdict.Unless(need.empty(), "{} is out of reach {}", need, when);
    }
    for (const ResearchData* research : catalog.Researches) {
        // Endless research is judged by its prerequisite instead of its own key.
        const EnumResearch needed = research->IsInfinite() ? research->Requires : research->Key;
        Verdict(problems, "Research", research->Key)
            .Unless(!progress.Exists(research->Population) || progress.Researches.contains(needed), "out of reach {}",
                    when);
    }
    for (const UnitData* unit : catalog.Units) {
        if (!unit->IsAvailableForPlayer || !progress.Exists(unit->UnlockPopulation)) continue;
        Verdict(problems, "Unit", unit->Key).Unless(progress.Units.contains(unit->Key), "out of reach {}", when);
    }
    for (const ShipData* ship : catalog.Ships) {
        const bool comesWithCustodian = ship->Key == EnumShip::Flagship;
        Verdict(problems, "Ship", ship->Key)
            .Unless(comesWithCustodian || progress.Ships.contains(ship->Key), "out of reach {}", when);
    }
}

}  // namespace

void CheckReach(const Catalog& catalog, Problems& problems) {
    std::set<EnumAddOn> packs(EnumValues<EnumAddOn>().begin(), EnumValues<EnumAddOn>().end());
    // Progress treats a pack in the set as switched off, so leaving None in would shut out content
    // that requires no pack.
    packs.erase(EnumAddOn::None);
    std::vector<std::pair<std::string, std::set<EnumAddOn>>> choices = {{"with all packs", {}}};
    for (const EnumAddOn pack : packs) choices.push_back({"without " + EnumName(pack), {pack}});
    choices.emplace_back("without any pack", packs);

    // One dead end shows under most choices, so the first that has any is enough.
    const std::size_t known = problems.size();
    for (const auto& [when, packsOff] : choices) {
        CheckProgress(catalog, Progress(catalog, packsOff), when, problems);
        if (problems.size() > known) return;
    }
}

}  // namespace rz
