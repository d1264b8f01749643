/*
 * Carries out what a research does once at the moment it is gained, as opposed to the bonuses that
 * are read whenever they are needed. ApplyOneShotEffect() picks the effect by key: units,
 * cartography, a flagship, new slots or wider caps. It keeps no record of what it has done, so a
 * second call for the same research would grant everything again.
 */
#include "economy/research/ResearchManager.h"

#include <string_view>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/ascension/EnumCustodian.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitStorage.h"
#include "world/ships/EnumShip.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

void GrantFlagship(EnumShip type, std::string_view nameKey, Island* island) {
    ShipManager::Instance()->CreateShip(EnumShipExtensions::Data(type), island, Trans::Translate("Ships", nameKey));
}

/// A small flagship cannot leave its region until that is researched, so it has to start in it.
Island* BerthOfSmallFlagship(EnumRegion region) {
    const IslandManager& islands = *IslandManager::Instance();
    const bool crossesRegions = ResearchManager::Instance()->IsResearched(EnumResearch::SmallFlagshipCanChangeRegion);
    // The active island will do if the ship may cross regions or the player is already in the
    // right one. Otherwise the first island of the ship's region is taken.
    if (crossesRegions || IslandManager::CurrentRegion() == region) return islands.ActiveIsland;
    return First(islands.IslandsByRegion[region]);
}

void GrantCartography(int amount) {
    GlobalResourceManager::Transact(EnumResource::Cartography, amount);
    // Set from the balance and not added to, so the grant has to be booked first: a balance of 30
    // and a grant of 20 record 50.
    StatisticsManager::Current()->CartographyGained =
        GlobalResourceManager::GlobalStorage.Balance(EnumResource::Cartography);
}

void RefitFlagships() {
    for (Ship* ship : ShipManager::Instance()->Ships) {
        if (ship->Data->Identifier() == EnumShip::Flagship1) ship->InitSlots();
    }
}

/// Islands made from now on start with the larger caps; this widens those that exist.
void ExpandCaps(const ResearchData& research) {
    // The step is this research's own BaseValue, not the total over all expansions. A custodian
    // doubles it for its own kind of cap only: 50 becomes 100 for storage while the garrison step
    // stays as it is.
    const auto step = [&](EnumCustodian doubledBy) {
        return research.BaseValue * (AscensionManager::Has(doubledBy) ? 2 : 1);
    };
    const bool expandsStorage = ContainsF(EnumResearchExtensions::ExpandsStorage(), research.Key);
    const bool expandsGarrison = ContainsF(EnumResearchExtensions::ExpandsGarrison(), research.Key);
    for (Island* island : IslandManager::Instance()->Islands) {
        if (expandsStorage) island->Storage->ChangeAllCaps(step(EnumCustodian::BiggerIslandStorage));
        if (expandsGarrison) island->Units->ChangeAllCaps(step(EnumCustodian::BiggerGarrison));
    }
}

}  // namespace

void ResearchManager::ApplyOneShotEffect(const rz::ResearchData& research) {
    // The militia and the larger flagships go to this island, whatever its region; only the small
    // flagships have their berth chosen by region.
    Island* activeIsland = IslandManager::CurrentIsland();
    switch (research.Key) {
        case EnumResearch::InstantMilitia: return activeIsland->Units->Transact(EnumUnit::Militia, research.Value());
        case EnumResearch::InstantCartographyHomesteaders: return GrantCartography(research.Value());
        case EnumResearch::Flagship0:
            return GrantFlagship(EnumShip::Flagship0, "Flagship0Name", BerthOfSmallFlagship(EnumRegion::Normal));
        case EnumResearch::Flagship0Southern:
            return GrantFlagship(EnumShip::Flagship0Southern, "Flagship0SouthernName",
                                 BerthOfSmallFlagship(EnumRegion::Southern));
        case EnumResearch::Flagship1: return GrantFlagship(EnumShip::Flagship1, "Flagship1Name", activeIsland);
        case EnumResearch::Flagship2: return GrantFlagship(EnumShip::Flagship2, "Flagship2Name", activeIsland);
        case EnumResearch::Flagship1Slots: return RefitFlagships();
        // Researches without an effect of their own also end up here. ExpandCaps() checks its two
        // lists and changes nothing for a key in neither.
        default: return ExpandCaps(research);
    }
}

}  // namespace rz
