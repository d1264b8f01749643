/*
 * Keeps the tiers of one island and its total in step with the houses standing on it. Adding or
 * removing a house passes a signed difference to `UpdateCurrentPopulation`, which applies it to
 * the tier, to the island's total and to the `PopulationManager`, so that the three move together.
 * The questions about first, current and next tier and about the satisfaction level are answered
 * from the tier list on each call. Only the tiers are saved, not the list of houses or the total.
 */
#include "economy/population/Population.h"

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/islands/Island.h"
#include "economy/population/House.h"
#include "economy/population/PopulationManager.h"
#include "foundation/EnumOperations.h"
#include "foundation/json/JsonMembers.h"
#include "platform/base/Error.h"

namespace rz {
namespace {

// Luxury needs count only once the basic ones are satisfied. The thresholds are exclusive: exactly
// 8/10 is `Meh` and exactly 5/10 is `Angry`.
EnumSatistfactionLevel LevelOf(const PopulationTier& tier) {
    if (tier.AreBasicNeedsSatisfied()) {
        return tier.AreLuxuryNeedsSatisfied() ? EnumSatistfactionLevel::Happy : EnumSatistfactionLevel::Pleased;
    }
    if (tier.CurrentBasicNeedsSatisfaction() > Rational(8, 10)) return EnumSatistfactionLevel::Pleased;
    if (tier.CurrentBasicNeedsSatisfaction() > Rational(5, 10)) return EnumSatistfactionLevel::Meh;
    return EnumSatistfactionLevel::Angry;
}

}  // namespace

Population::Population(rz::Island* island) : Island(island) {
    // The order of the list matters afterwards: `FirstTier`, `LastTier` and `CurrentTier` go by
    // position.
    for (const EnumPopulation tier : island->RegionData()->AvailablePopulations) {
        const PopulationTierData& data = Required(EnumPopulationExtensions::Data(tier), "record of a region's tier");
        PopulationTiers.push_back(std::make_unique<PopulationTier>(island, &data));
    }
}

PopulationTier* Population::FindTier(EnumPopulation tier) const {
    for (const auto& candidate : PopulationTiers) {
        if (candidate->Data->Population == tier) return candidate.get();
    }
    return nullptr;
}

EnumPopulation Population::FirstTier() const {
    return PopulationTiers.empty() ? EnumPopulation::None : PopulationTiers.front()->Data->Population;
}

EnumPopulation Population::LastTier() const {
    return PopulationTiers.empty() ? EnumPopulation::None : PopulationTiers.back()->Data->Population;
}

std::optional<EnumPopulation> Population::CurrentTier() const {
    std::optional<EnumPopulation> last;
    // Runs through to the end, so gaps do not matter: with inhabitants in the first and third tier
    // only, the third is the answer.
    for (const auto& tier : PopulationTiers) {
        if (tier->HasPopulation()) last = tier->Data->Population;
    }
    return last;
}

std::optional<EnumPopulation> Population::NextTier() const {
    const std::optional<EnumPopulation> current = CurrentTier();
    if (!current) return FirstTier();
    // Has to come before `Next`, which sees only the enum value and not where the region's list
    // ends.
    if (*current == LastTier()) return std::nullopt;
    return Next(*current);
}

int Population::CurrentPopulation(EnumPopulation tier) const {
    const PopulationTier* found = FindTier(tier);
    return found ? found->CurrentPopulation : 0;
}

EnumSatistfactionLevel Population::SatisfactionLevel() const {
    // Without this an empty island would keep the starting value below and count as `Happy`.
    if (TotalPopulation <= 0) return EnumSatistfactionLevel::None;
    auto level = EnumSatistfactionLevel::Happy;
    for (const auto& tier : PopulationTiers) {
        // Relies on the enum's values rising with satisfaction: a `Happy` and a `Meh` tier give
        // `Meh`. Tiers without inhabitants have no say.
        if (tier->HasPopulation()) level = std::min(level, LevelOf(*tier));
    }
    return level;
}

void Population::AddHouse(House* house) {
    PopulationTier* tier = FindTier(house->Data->Population);
    // Leaves before the house is listed, so that `RemoveHouse` will not find it and subtract
    // inhabitants that were never added.
    if (!tier) return;
    Houses.push_back(house);
    tier->AddHouse(house);
    UpdateCurrentPopulation(house->Data->Population, house->CurrentPopulation());
}

void Population::RemoveHouse(House* house) {
    // The erasure doubles as the test for membership. `AddHouse` lists a house only after finding
    // its tier, which is why the lookup below goes unchecked; a second removal of the same house
    // ends here.
    if (std::erase(Houses, house) == 0) return;
    FindTier(house->Data->Population)->RemoveHouse(house);
    // Read after the tier has let go of the house, so the tier's `RemoveHouse` must leave the
    // number of inhabitants intact.
    UpdateCurrentPopulation(house->Data->Population, -house->CurrentPopulation());
}

void Population::UpdateCurrentPopulation(EnumPopulation population, int changedBy) {
    PopulationTier* tier = FindTier(population);
    if (!tier) return;
    tier->UpdateCurrentPopulation(changedBy);
    TotalPopulation += changedBy;
    PopulationManager::Instance()->UpdateTotalPopulation(population, changedBy);
}

void Population::WriteAsJson(JsonWriter& writer) const {
    writer.WritePropertyName("PopulationTiers");
    writer.WriteStartArray();
    for (const auto& tier : PopulationTiers) {
        writer.WriteStartObject();
        WritePropertyNameAndValue(writer, "key", tier->Data->Population);
        WritePropertyNameAndObject(writer, "value", *tier);
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
}

void Population::LoadFromJson(const JsonValue& json) {
    for (const JsonValue& entry : json["PopulationTiers"].Items()) {
        // Matched by key and not by position, so a changed order of tiers does no harm. An entry
        // for a tier the region does not offer is skipped.
        PopulationTier* tier = FindTier(RequiredValue<EnumPopulation>(entry, "key"));
        if (tier) tier->LoadFromJson(AsObject(entry, "value"));
    }
}

}  // namespace rz
