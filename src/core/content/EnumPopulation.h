#pragma once

#include <string>
#include <vector>

#include "platform/base/Enum.h"

namespace rz {

class PopulationTierData;
struct Sprite;

/// The tiers of inhabitants. `Infinite` is no tier: it names the tree of the repeatable researches.
// clang-format off
RZ_ENUM(EnumPopulation,
    None = 0, Homesteaders = 1, Colonists = 2, Townsmen = 3, Merchants = 4, Rovodazer = 5, Farmers = 6, Workers = 7,
    Explorers = 8, Scientists = 9, Apprentices = 10, Adepts = 11, Archmages = 12, Infinite = 100);
// clang-format on

namespace EnumPopulationExtensions {

/// Every value, ascending.
const std::vector<EnumPopulation>& Populations();
/// The values that have a tier record, ascending.
std::vector<EnumPopulation> ExistingPopulations();

/// Null for a tier without a record.
const PopulationTierData* Data(EnumPopulation type);
/// Whether the goods and buildings of the tier are in the game. Those of the Explorers are, even without their pack.
bool HasContent(EnumPopulation type);
std::string Name(EnumPopulation type);
/// What it takes to open the tier's research tree.
std::string ResearchDescription(EnumPopulation type);
const Sprite* Icon(EnumPopulation type);

constexpr bool IsRealPopulation(EnumPopulation p) {
    return p != EnumPopulation::None && p != EnumPopulation::Infinite;
}

}  // namespace EnumPopulationExtensions

}  // namespace rz
