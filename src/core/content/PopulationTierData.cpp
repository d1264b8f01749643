/*
 * Answers whether a population tier is available and reached and how many inhabitants its houses
 * hold, reading add-ons, population and challenges anew on each call.
 */
#include "core/content/PopulationTierData.h"

#include "core/content/Reskin.h"
#include "economy/population/PopulationManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "meta/addons/AddOnManager.h"
#include "meta/ascension/AscensionManager.h"

namespace rz {
namespace {

constexpr int TINY_HOUSE_POPULATION = 5;

}  // namespace

bool PopulationTierData::Available() const {
    // A tier tied to no add-on passes without asking AddOnManager.
    return UnlocksWithDLC == EnumAddOn::None || AddOnManager::IsActive(UnlocksWithDLC);
}

bool PopulationTierData::Reached() const {
    return PopulationManager::Instance()->MaxPopulation(Population) > 0;
}

int PopulationTierData::MaxPopulationPerHouse() const {
    // The challenge replaces the authored number instead of capping it: 20 becomes 5, and so would
    // 3.
    return AscensionManager::Has(EnumChallenge::TinyHouses) ? TINY_HOUSE_POPULATION : PopulationPerHouse;
}

const Sprite* PopulationTierData::Icon() const {
    return Reskinned(HumanIcon, OrcIcon);
}

std::string PopulationTierData::DisplayName() const {
    return EnumPopulationExtensions::Name(Population);
}

void PopulationTierData::UpdateLiveBindings(LiveBindingNode& node) const {
    node.UpdateInt(Population, "Tier").UpdateString(DisplayName(), "Name").UpdateSprite(Icon(), "Icon");
}

}  // namespace rz
