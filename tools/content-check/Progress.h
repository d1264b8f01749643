#pragma once

#include <map>
#include <set>

#include "content-check/Catalog.h"
#include "content-check/Work.h"

namespace rz {

/// Everything that a patient player can get to from a new game, found by trying each thing until nothing is added.
///
/// It errs on the side of caution: trading posts, portals, researched tapping and the endless tree count for nothing,
/// and an island holds only a few storehouses. Goods are one pool, since another region is only ever reached by a ship
/// that can bring them back. A custodian's building or unit counts as if the custodian were chosen.
class Progress {
public:
    Progress(const Catalog& catalog, std::set<EnumAddOn> packsOff);

    std::set<const GameEntityData*> Entities;
    std::set<EnumRegion> Regions = {EnumRegion::Normal};
    std::set<EnumPopulation> Tiers;
    std::set<EnumResearch> Researches = {EnumResearch::None};
    std::set<EnumResource> Goods;
    std::set<EnumUnit> Units;
    std::set<EnumShip> Ships;

    [[nodiscard]] bool IsOn(EnumAddOn pack) const { return !PacksOff.contains(pack); }
    /// Whether the chosen packs leave it in the game at all.
    [[nodiscard]] bool Exists(EnumPopulation tier) const;
    [[nodiscard]] bool Exists(const GameEntityData& entity) const;

    /// The first thing that stands in its way, or the empty text.
    [[nodiscard]] std::string Obstacle(const GameEntityData& entity) const;
    /// The first need that cannot be met, or the empty text.
    [[nodiscard]] std::string UnmetNeed(const PopulationTierData& tier) const;

private:
    [[nodiscard]] std::size_t Count() const;
    void Explore();
    void Build();
    void Operate(const GameEntityData& entity);
    void Settle(const PopulationTierData& tier);
    void Research();
    void Launch(const ShipData& ship, EnumRegion region);

    [[nodiscard]] std::string Unaffordable(const std::vector<ResourceItem>& cost, EnumRegion region) const;
    [[nodiscard]] std::string ObstacleToUpgrade(const GameEntityData& from) const;
    [[nodiscard]] bool HasAll(const std::vector<ResourceItem>& goods) const;
    [[nodiscard]] int StorageCap(EnumRegion region) const;

    const Catalog& Content;
    std::set<EnumAddOn> PacksOff;
    std::map<const GameEntityData*, Work> Works;
    std::map<const GameEntityData*, const GameEntityData*> LevelBelow;
    std::set<EnumFieldFlag> Effects;
    std::set<std::pair<EnumRegion, EnumFertility>> Fertilities = {{EnumRegion::Normal, EnumFertility::Apples}};
    std::set<std::pair<EnumRegion, EnumDeposit>> Deposits = {{EnumRegion::Normal, EnumDeposit::Copper}};
    std::set<std::pair<EnumRegion, EnumResource>> Crops;
    /// The room of the best trading post and of the best storehouse of each region.
    std::map<EnumRegion, int> PostSpace;
    std::map<EnumRegion, int> StoreSpace;
};

}  // namespace rz
