/*
 * Sets up the population tiers. ReadTiers first creates an entry for each real population and puts
 * it into the index under its name, then fills the entries from the "Tier" records. ReadEntity
 * later uses the same index to find the shirt colour of a tier.
 */
#include "app/content/ContentReading.h"
#include "core/content/PopulationTierData.h"
#include "economy/population/PopulationManager.h"
#include "platform/graphics/Sprites.h"

namespace rz {
namespace {

// Searches backwards: the enum's extension maps a resource to its population, so this takes the
// first resource that maps to the given tier. Each population with a "Tier" record must have such
// a resource.
EnumResource CreativityOf(EnumPopulation tier) {
    return *std::ranges::find(EnumValues<EnumResource>(), tier, EnumResourceExtensions::CreativityPopulations);
}

// Serves both the basic and the luxury needs, which have the same layout. Only the consumed amount
// is required in a row.
void ReadNeeds(FieldReader& fields, PopulationWantsData& needs) {
    fields.ReadNamedRows("ConsumedResources", needs.ConsumedResources, &PopulationConsumptionData::ConsumedResource,
                         [](PopulationConsumptionData& need, FieldReader& row) {
                             row.Require("ConsumedAmount", need.ConsumedAmount);
                             RZ_READ(row, need, ProductionAmount);
                             RZ_READ(row, need, StartFulfilled);
                         });
    fields.ReadNamedRows("Effects", needs.Effects, &PopulationEffectData::Flag,
                         [](PopulationEffectData& need, FieldReader& row) { RZ_READ(row, need, ProductionAmount); });
}

void ReadTier(FieldReader& fields, PopulationTierData& tier) {
    const std::string name = EnumName(tier.Population);
    const Looks portrait = Looks::Of("tier", name);
    tier.HumanIcon = portrait.Human;
    tier.OrcIcon = portrait.Orc;
    tier.GenericBuildingIcon = Sprites::Get(fmt::format("tier/{}.building", name));
    // Derived from the population, so it is not a field of the record.
    tier.ProducedCreativity = CreativityOf(tier.Population);

    RZ_READ(fields, tier, FollowingPopulation);
    RZ_READ(fields, tier, Tier);
    RZ_READ(fields, tier, PopulationPerHouse);
    RZ_READ(fields, tier, InhabitantShirtColor);
    RZ_READ(fields, tier, UnlocksWithDLC);
    RZ_READ(fields, tier, UnlockedByDefault);
    RZ_READ(fields, tier, UsedMaterials);
    RZ_READ(fields, tier, ProducedResource);
    RZ_READ(fields, tier, ProducedPalaceProgress);
    fields.ReadTable("BasicNeeds", [&](FieldReader& needs) { ReadNeeds(needs, tier.BasicNeeds); });
    fields.ReadTable("LuxuryNeeds", [&](FieldReader& needs) { ReadNeeds(needs, tier.LuxuryNeeds); });
}

}  // namespace

// Takes the reading as non-const because it writes to the index.
void ReadTiers(ContentReading& reading) {
    auto& manager = reading.Managers.Require<PopulationManager>();
    for (const EnumPopulation population : EnumValues<EnumPopulation>()) {
        if (!EnumPopulationExtensions::IsRealPopulation(population)) continue;
        // The address is kept, so the manager must not move its tiers when more are added.
        reading.Index.Tiers[EnumName(population)] = &manager.AddTierData(population);
    }
    reading.ReadEach<EnumPopulation>(
        "Tier",
        [&](EnumPopulation key, FieldReader& fields) { ReadTier(fields, *reading.Index.Tiers.at(EnumName(key))); },
        {EnumPopulation::None, EnumPopulation::Infinite});
}

}  // namespace rz
