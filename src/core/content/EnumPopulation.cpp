/*
 * Answers what the game shows and knows about a population tier: its record, its texts and its
 * icon. Records come from the PopulationManager and may be absent: Data then returns null, while
 * the functions that cannot do without one go through RequiredData, which throws.
 */
#include "core/content/EnumPopulation.h"

#include "core/content/PopulationTierData.h"
#include "core/content/Reskin.h"
#include "economy/population/PopulationManager.h"
#include "foundation/translation/Trans.h"
#include "ui/icons/SpriteMappingManager.h"

namespace rz::EnumPopulationExtensions {
namespace {

const PopulationTierData& RequiredData(EnumPopulation type) {
    if (const PopulationTierData* tier = Data(type)) return *tier;
    throw Error("The tier {} has no record", EnumName(type));
}

}  // namespace

const std::vector<EnumPopulation>& Populations() {
    return EnumValues<EnumPopulation>();
}

std::vector<EnumPopulation> ExistingPopulations() {
    // A copy, so that erasing leaves the shared list of values whole.
    std::vector<EnumPopulation> existing = Populations();
    std::erase_if(existing, [](EnumPopulation type) { return type == EnumPopulation::None || !Data(type); });
    return existing;
}

const PopulationTierData* Data(EnumPopulation type) {
    return PopulationManager::Instance()->GetPopulationTierData(type);
}

bool HasContent(EnumPopulation type) {
    // These two are answered before the lookup, so they need no record; another tier without one
    // throws here.
    return type == EnumPopulation::None || type == EnumPopulation::Explorers || RequiredData(type).Available();
}

std::string Name(EnumPopulation type) {
    return Trans::Translate("Strings", "Population" + EnumName(type));
}

std::string ResearchDescription(EnumPopulation type) {
    return Trans::TranslateFormat("Strings", "Research/TreeUnlock/" + EnumName(type), Name(type));
}

const Sprite* Icon(EnumPopulation type) {
    // Only a real population needs a record for its icon; the others share the sprite of the
    // infinite tree.
    if (IsRealPopulation(type)) return RequiredData(type).Icon();
    const SpriteMappingManager& sprites = *SpriteMappingManager::Instance();
    return Reskinned(sprites.InfiniteTree, sprites.InfiniteTreeOrc);
}

}  // namespace rz::EnumPopulationExtensions
