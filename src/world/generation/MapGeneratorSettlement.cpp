// What the player finds on a new island: the first buildings, the forests and the militia.

#include <algorithm>
#include <array>
#include <tuple>

#include "core/content/GameEntityData.h"
#include "core/content/RegionData.h"
#include "core/content/ResearchData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/Sector.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/production/ResourceField.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "meta/ascension/AscensionManager.h"
#include "military/units/UnitStorage.h"
#include "platform/scene/SceneObject.h"
#include "world/generation/MapGenerator.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

/// The share of the free meadows on which no forest grows.
constexpr float CLEARING_RATE = 0.2f;
/// More water round a Kontor than along a straight coast makes no better harbour.
constexpr int ENOUGH_WATER_NEIGHBOURS = 3;

// Every reward and optional building in this file depends on this test, so the ResearchManager
// singleton must exist before generation gets here.
bool IsResearched(EnumResearch research) {
    return ResearchManager::Instance()->IsResearched(research);
}

/// The first field with the smallest key, or null.
template <class Key>
GridField* BestSpot(const std::vector<GridField*>& candidates, Key key) {
    // The empty list is tested first because min_element would return the end of the range, which
    // must not be dereferenced.
    return candidates.empty() ? nullptr : *std::ranges::min_element(candidates, {}, key);
}

/// What the research ClearIslandStone wins from the island's rock faces.
void TallyStone(const Island& island, CountDictionary<EnumResource>& goods) {
    const EnumRegion region = island.Region();
    if (!IsResearched(EnumResearch::ClearIslandStone)) return;
    // Only these two regions have a stone to pay out; an island elsewhere gets nothing, however
    // many rock faces it has.
    if (region != EnumRegion::Normal && region != EnumRegion::Southern) return;
    const int faces = CountF(island.GridList,
                             [](const GridField* field) { return field->VirtualTileType() == EnumTileType::Mountain; });
    // With 10 faces and a research value of 2, a Normal island gains 20 Limestone and a Southern
    // one 20 Brick.
    goods.Inc(region == EnumRegion::Normal ? EnumResource::Limestone : EnumResource::Brick,
              faces * EnumResearchExtensions::Data(EnumResearch::ClearIslandStone)->Value());
}

// Takes its own copy of the tally, since stone and planks are added to it before everything is
// booked into the island's storage.
void PayClearedGoods(Island& island, CountDictionary<EnumResource> goods) {
    TallyStone(island, goods);
    // Planks come on top of the wood and do not replace it: 40 Wood pays out 40 Wood and 40 Plank.
    if (IsResearched(EnumResearch::ClearIslandPlanks)) goods.Inc(EnumResource::Plank, goods[EnumResource::Wood]);
    for (const auto& [resource, amount] : goods) island.Storage->Transact(resource, amount);
}

}  // namespace

// The Kontor must go first: its search does not ask whether a field already holds a building, and
// the chosen field is cleared. The later buildings skip occupied fields, so each takes the best
// spot that its predecessors left.
void MapGenerator::PlaceStartingBuildings(Sector& start) {
    PlaceKontor(*start.Center);
    if (IsResearched(EnumResearch::DiscoveryPortal1)) PlaceBuilding(start, Portal1);
    if (IsResearched(EnumResearch::DiscoveryPortal0)) PlaceBuilding(start, Portal0);
    if (IsResearched(EnumResearch::DiscoveryOutpost)) PlaceBuilding(start, Settings().Garrison());
}

void MapGenerator::PlaceKontor(const GridField& startPoint) {
    constexpr std::array WATER{EnumTileType::Water};
    const auto shore = FieldsWhere([](const GridField& field) {
        // On an islet the Kontor would be cut off from the settlement. Land without a sector is unlocked, but far away.
        const bool isHomeland = field.IsReachable && field.SectorID && field.IsUnlocked;
        return isHomeland && field.IsGrass() && !field.IsRiver && field.IsNextToOcean();
    });
    GridField* spot = BestSpot(shore, [&](const GridField* field) {
        // The tuple is compared from left to right and the smallest wins, so the water count is
        // negated. Fields with 5 and 3 water neighbours both score -3, and then a field without a
        // deposit, and after that the nearer one, is preferred. A field with 2 scores -2 and loses
        // even right beside the start point.
        return std::tuple(-std::min(ENOUGH_WATER_NEIGHBOURS, field->NeighbourTypeCount(WATER)), field->IsDeposit(),
                          Distance(field->Coordinate, startPoint.Coordinate));
    });
    BuildOrPayOut(spot, Settings().Kontor());
    // Without a spot the island keeps the start coordinate it had.
    if (spot) Island->StartCoordinate = spot->Coordinate;
}

void MapGenerator::PlaceBuilding(const Sector& sector, const GameEntityData* building) {
    const auto free = WhereF(sector.Fields,
                             [](const GridField* field) { return field->IsBuildableGrass() && !field->HasBuilding(); });
    GridField* spot = BestSpot(free, [&](const GridField* field) {
        // False sorts before true, so a field by the ocean beats an inland one at any distance,
        // even if it covers a deposit. Distance to the sector's centre decides only between fields
        // equal in both other respects.
        return std::tuple(!field->IsNextToOcean(), field->IsDeposit(),
                          Distance(field->Coordinate, sector.Center->Coordinate));
    });
    BuildOrPayOut(spot, building);
}

void MapGenerator::BuildOrPayOut(GridField* spot, const GameEntityData* building) {
    // Checked before the branch because both outcomes read the record.
    const GameEntityData& record = Required(building, "record of a starting building");
    if (spot) {
        spot->Clear();
        Island->Build(spot, &record);
    } else {
        // With nowhere to build, the building's cost is booked to the island in its place.
        GlobalResourceManager::Transact(record.Cost(), Island);
    }
}

void MapGenerator::GenerateTrees() {
    const bool isWasteland = AscensionManager::Has(EnumChallenge::NorthernWasteland);
    // Leaving here also skips the payout at the end, so such an island gets no goods for its rock
    // faces either.
    if (isWasteland && Island->Region() == EnumRegion::Northern) return;
    // Forests that need no fertility grow anywhere. The others need an island that has the
    // fertility and is not a special one.
    const auto allowed = WhereF(Island->RegionData()->Forests, [this](const RegionForestData& entry) {
        return entry.Fertility == EnumFertility::None ||
               (!Island->IsSpecialIsland() && Island->HasFertility(entry.Fertility));
    });

    CountDictionary<EnumResource> cleared;
    for (const GridField* field : Island->GridList) {
        if (!field->IsGrass() || field->IsRiver || field->IsDeposit() || !field->IsEmpty()) continue;
        // A roll of 0.15 leaves the meadow bare, one of 0.5 goes on to pick a forest. The roll
        // comes before the ClearForests test, so bare meadows yield no goods in that mode.
        if (RandomGenerator::Value() <= CLEARING_RATE) continue;
        const GameEntityData* forest =
            RandomItem(allowed, [](const RegionForestData& entry) { return entry.Weight; }).Forest;
        // An entry may carry no forest; its weight then adds bare ground beyond the clearing rate.
        if (!forest) continue;
        // With ClearForests nothing is planted. The forest picked for the field is counted as
        // goods instead, and one whose prototype has no ResourceField counts for nothing.
        if (!Settings().ClearForests) {
            Island->InstantiateToGrid(forest, field->Coordinate);
        } else if (const auto* trees = forest->Prefab.Prototype().Find<ResourceField>()) {
            cleared.Inc(trees->ResourceType, trees->RandomSpotCount(!isWasteland));
        }
    }
    // Called even when no forest was tallied, because the stone depends on the mountains alone.
    if (Settings().ClearForests) PayClearedGoods(*Island, std::move(cleared));
}

void MapGenerator::FillMilitia() {
    // Adds just what is missing: with 15 places free, 15 units join. The space for the ranged unit
    // is read after the Militia has been added.
    const auto fill = [this](EnumUnit unit) { Island->Units->Transact(unit, Island->Units->FreeSpace(unit)); };
    if (IsResearched(EnumResearch::DiscoveryMilitia)) fill(EnumUnit::Militia);
    if (IsResearched(EnumResearch::DiscoveryRangedMilitia)) fill(EnumUnit::RangedMilitia);
}

}  // namespace rz
