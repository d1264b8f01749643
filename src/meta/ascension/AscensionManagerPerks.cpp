// What custodians and challenges give a new playthrough. The order matters: islands are added first, so that they get
// their share of the goods and units.

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "meta/ascension/AscensionManager.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitStorage.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

/// More than any storage of a new island holds.
constexpr int PLENTY = 10000;
constexpr int STARTER_COINS = 10000;
constexpr int STARTER_CARTOGRAPHY = 30;
constexpr int STARTER_CREATIVITY = 50;
constexpr int PACIFIST_COINS = 2000;
constexpr int CASTAWAY_SHIPS = 3;
constexpr int CASTAWAY_COMPANY = 60;
/// A ship with more slots than this carries a second company of recruits.
constexpr int SMALL_SHIP_SLOTS = 2;

// Forwards to the overload for custodians or challenges, depending on the enum passed, so the
// functions below can test both alike.
bool Has(auto perk) {
    return AscensionManager::Has(perk);
}

const std::vector<Island*>& Islands() {
    return IslandManager::Instance()->Islands;
}

void GrantResearch(const std::vector<EnumResearch>& researches) {
    for (const EnumResearch research : researches) {
        ResearchManager::Instance()->Research(ResearchManager::GetResearchData(research), true);
    }
}

// The amount is doubled when a second custodian improves the perk: 30 cartography becomes 60 with
// BetterHandover, and 50 of each creativity becomes 100 with BetterCreativity.
void GrantGlobal(EnumResource resource, int amount, bool doubled = false) {
    GlobalResourceManager::GlobalStorage.Transact(resource, doubled ? 2 * amount : amount);
}

// Reaches only the islands that exist at the time of the call, so it has to run after the perks
// that generate islands.
void FillGarrisons(EnumUnit unit) {
    for (Island* island : Islands()) island->Units->Transact(unit, PLENTY);
}

// Each of the three ships carries 60 archers and 60 recruits, or 120 recruits if its type has more
// than two slots. A fleet thus brings 180 archers and either 180 or 360 recruits. The ships are
// created at the region's fallback island, so the region should have been set up before.
void GrantCastawayFleet(EnumShip type, EnumRegion region) {
    const ShipData* data = EnumShipExtensions::Data(type);
    for (int i = 0; i < CASTAWAY_SHIPS; ++i) {
        Ship* ship = ShipManager::Instance()->CreateShip(data, IslandManager::Instance()->FallbackIsland(region));
        ship->LoadUnit(EnumUnit::Recruit,
                       data->StorageSlots() > SMALL_SHIP_SLOTS ? 2 * CASTAWAY_COMPANY : CASTAWAY_COMPANY);
        ship->LoadUnit(EnumUnit::Archer, CASTAWAY_COMPANY);
    }
}

// Selects by enumerator name, with case observed. A new research with "Tap" in its name joins the
// perk by itself, and renaming one can drop it.
std::vector<EnumResearch> TapResearches() {
    return WhereF(EnumValues<EnumResearch>(),
                  [](EnumResearch research) { return EnumName(research).find("Tap") != std::string::npos; });
}

// Runs before the other perks because it can add islands, which then take part in the per-island
// grants.
void GrantSeafaringPerks() {
    using enum EnumCustodian;
    if (Has(Flagship)) ShipManager::Instance()->BuildBluePearl();
    if (Has(StarterCartography)) GrantGlobal(EnumResource::Cartography, STARTER_CARTOGRAPHY, Has(BetterHandover));
    if (Has(StarterSouthernRegion)) {
        GrantResearch({EnumResearch::RegionSouthern});
        IslandManager::Instance()->GenerateIsland(MapGeneratorSettings(EnumRegion::Southern), false);
    }
    if (Has(StarterIsleOfMagicians)) {
        IslandManager::Instance()->GenerateIsland(MapGeneratorSettings(EnumSpecialIslandType::IsleOfMagicians), false);
    }
}

void GrantSettlementPerks() {
    using enum EnumCustodian;
    // The Pacifist challenge brings these two researches even without the custodian. They are
    // granted here for both cases, which is why SetUpChallenge does not list them.
    if (Has(BetterBribery) || Has(EnumChallenge::Pacifist))
        GrantResearch({EnumResearch::Bribery, EnumResearch::BribeBoss});
    if (Has(StartResources)) {
        // Coins go once to the global storage, whereas the goods are handed to every island,
        // including those just generated.
        GrantGlobal(EnumResource::Coin, STARTER_COINS);
        for (Island* island : Islands()) island->Storage->TransactAll(PLENTY);
    }
    if (Has(StarterCreativity)) {
        for (const EnumResource creativity : EnumResourceExtensions::CreativityResources) {
            GrantGlobal(creativity, STARTER_CREATIVITY, Has(BetterCreativity));
        }
    }
    if (Has(StarterGarrison)) {
        for (const UnitData* unit : GarrisonManager::Instance()->PlayerUnits()) {
            // Unit types that are not available in this playthrough are skipped.
            if (unit->IsAvailable()) FillGarrisons(unit->Identifier());
        }
    }
    if (Has(Pillager)) {
        GrantResearch({EnumResearch::LootCoin});
        FillGarrisons(EnumUnit::Pillager);
    }
    if (Has(Tap)) GrantResearch(TapResearches());
    if (Has(FasterBattle)) GrantResearch(EnumResearchExtensions::ReducesBattleDuration());
}

/// A challenge makes up for the researches that it renders useless or out of reach.
void SetUpChallenge(EnumChallenge challenge) {
    using enum EnumResearch;
    switch (challenge) {
        case EnumChallenge::UnluckyFellow:
            GrantCastawayFleet(EnumShip::Merchant0, EnumRegion::Normal);
            // The southern fleet depends on the island that GrantSeafaringPerks generates for this
            // custodian; without it only the fleet in the Normal region is created.
            if (Has(EnumCustodian::StarterSouthernRegion)) {
                GrantCastawayFleet(EnumShip::Merchant0Southern, EnumRegion::Southern);
            }
            FillGarrisons(EnumUnit::Recruit);
            FillGarrisons(EnumUnit::Archer);
            break;
        case EnumChallenge::Pacifist:
            // Adds to the bribery researches that GrantSettlementPerks has already granted for
            // this challenge.
            GrantResearch({BribeLimitFarmers, BribeLimitMerchants, BribeLimitWorkers});
            GrantResearch(EnumResearchExtensions::IncreasesArmySize());
            GrantResearch(EnumResearchExtensions::ReducesBattleDuration());
            GrantResearch({SupportLimitx2, SupportLimitx3});
            GrantGlobal(EnumResource::Coin, PACIFIST_COINS);
            break;
        case EnumChallenge::Archipelago: GrantResearch(EnumResearchExtensions::IncreasesMaxIslandSize()); break;
        case EnumChallenge::Independence: GrantResearch({IslandSellBoost}); break;
        // RegionSouthern may already have been granted by StarterSouthernRegion, in which case it
        // is requested a second time here.
        case EnumChallenge::Uncreative: GrantResearch({RegionSouthern, RegionNorthern, ResearchersGuild}); break;
        // None and the challenges without a case get no compensation.
        default: break;
    }
}

}  // namespace

// Reads the active custodians and the active challenge, so both must be set before the call. The
// challenge comes last because it builds on the islands from the first step and the researches
// from the second.
void AscensionManager::OnNewGame() {
    GrantSeafaringPerks();
    GrantSettlementPerks();
    SetUpChallenge(ActiveChallenge);
}

}  // namespace rz
