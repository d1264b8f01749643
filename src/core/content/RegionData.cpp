/*
 * Works out which regions, special islands, tiers, fertilities and deposits the player has at the
 * moment, and fills rows of icons with them. Packs and researches are conditions that the `IsMet`
 * overloads decide. A query filters a copy and leaves the authored lists alone, so its result does
 * not follow later changes of packs or research.
 */
#include "core/content/RegionData.h"

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "meta/addons/AddOnManager.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/RegionManager.h"

namespace rz {
namespace {

// `None` means no condition, so such an entry passes without the manager being asked.
bool IsMet(EnumAddOn pack) {
    return pack == EnumAddOn::None || AddOnManager::IsActive(pack);
}

bool IsMet(EnumResearch research) {
    return research == EnumResearch::None || ResearchManager::Instance()->IsResearched(research);
}

// The parameter is a copy, so erasing from it leaves the caller's list intact. Order is kept: of
// three tiers with the second unavailable, the first and third remain. A tier without a record is
// dropped too.
std::vector<EnumPopulation> AvailableTiers(std::vector<EnumPopulation> tiers) {
    std::erase_if(tiers, [](EnumPopulation tier) {
        const PopulationTierData* record = EnumPopulationExtensions::Data(tier);
        return !record || !record->Available();
    });
    return tiers;
}

// An overload for a further kind of item has to stand above `ShowIcons`, as the template does not
// find functions of this unnamed namespace that are declared after it.
const Sprite* IconOf(EnumPopulation tier) {
    return EnumPopulationExtensions::Icon(tier);
}
const Sprite* IconOf(EnumFertility fertility) {
    return EnumFertilityMethods::Icon(fertility);
}
const Sprite* IconOf(EnumDeposit deposit) {
    return EnumDepositMethods::Icon(deposit);
}
const Sprite* IconOf(const RegionFertilityData& entry) {
    return IconOf(entry.Fertility);
}
const Sprite* IconOf(const RegionDepositData& entry) {
    return IconOf(entry.Deposit);
}

/// A row of icons, hidden when it is empty.
template <class Item>
void ShowIcons(LiveBindingNode& row, const std::vector<Item>& items) {
    row.UpdateBool(!items.empty()).UpdateList(items, [](LiveBindingNode& child, const Item& item) {
        child.UpdateSprite(IconOf(item), "Icon");
    });
}

}  // namespace

const RegionData* EnumRegionExtensions::Data(EnumRegion region) {
    return RegionManager::GetRegionData(region);
}

bool RegionFertilityData::IsAvailable() const {
    return IsMet(RequiredResearch) && IsMet(RequiredAddOn);
}

bool RegionDepositData::IsAvailable() const {
    return IsMet(RequiredResearch) && IsMet(RequiredAddOn);
}

// A region that is not discoverable needs a special island whose own pack condition is met. With
// two such islands and both packs off it is unavailable, even if the region's pack is on.
bool RegionData::Available() const {
    return IsMet(AvailableWithAddOn) &&
           (Discoverable || std::ranges::any_of(SpecialIslands, &SpecialIslandData::Available));
}

// The region's pack is not looked at here; `Available` answers for that.
bool RegionData::Unlocked() const {
    return IsMet(UnlocksWithResearch) && (Discoverable || IslandManager::Instance()->IslandCount(Key) > 0);
}

bool RegionData::HasPopulation() const {
    return !AvailableTiers(AvailablePopulations).empty();
}

std::vector<RegionFertilityData> RegionData::AvailableFertilities() const {
    return WhereF(Fertilities, &RegionFertilityData::IsAvailable);
}

std::vector<RegionDepositData> RegionData::AvailableDeposits() const {
    return WhereF(Deposits, &RegionDepositData::IsAvailable);
}

std::string RegionData::DisplayName() const {
    return Trans::Translate("Strings", "Region/" + EnumName(Key));
}

void RegionData::UpdateLiveBindings(LiveBindingNode& node) const {
    node.UpdateString(DisplayName(), "Name").UpdateSprite(Icon, "Icon");
    ShowIcons(node.T("Populations"), AvailableTiers(AvailablePopulations));
    ShowIcons(node.T("Fertilities"), AvailableFertilities());
    ShowIcons(node.T("Deposits"), AvailableDeposits());
}

bool SpecialIslandData::Available() const {
    return IsMet(AvailableWithAddOn);
}

bool SpecialIslandData::HasPopulation() const {
    return !AvailableTiers(AvailablePopulations).empty();
}

// Keeps no flag but searches the islands that exist, so each of them must have its `MapSettings`.
bool SpecialIslandData::IsDiscovered() const {
    return std::ranges::any_of(IslandManager::Instance()->Islands, [this](const Island* island) {
        return island->MapSettings->SpecialIslandType == Identifier;
    });
}

std::string SpecialIslandData::DisplayName(EnumRegion region) const {
    return Trans::Translate("Strings",
                            fmt::format("Islands/SpecialIslandName/{}/{}", EnumName(region), EnumName(Identifier)));
}

void SpecialIslandData::UpdateLiveBindings(LiveBindingNode& node, EnumRegion region) const {
    node.UpdateString(DisplayName(region), "Name").UpdateSprite(Icon, "Icon");
    ShowIcons(node.T("Populations"), AvailableTiers(AvailablePopulations));
    // Fertilities and deposits are bare enum values here, without a research or pack to check, so
    // they are shown unfiltered.
    ShowIcons(node.T("Fertilities"), Fertilities);
    ShowIcons(node.T("Deposits"), Deposits);
}

}  // namespace rz
