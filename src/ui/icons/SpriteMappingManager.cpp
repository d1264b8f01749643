/*
 * Answers sprite lookups from dictionaries that the first indexed lookup builds out of the
 * authored rows. Rows of resources and resource fields are stored whole and the sprite is picked
 * at each call; the other rows are reduced to their sprite. Resource fields and field flags go
 * through `RowFor`, which falls back to region `None`, while tile types do not. Camp tiers bypass
 * the caches and are searched in their own table.
 */
#include "ui/icons/SpriteMappingManager.h"

namespace rz {
namespace {

/// The region's own row, else the row for all regions, else an empty one.
template <class Value, class Row>
Row RowFor(const Dictionary<std::pair<Value, EnumRegion>, Row>& rows, Value value, EnumRegion region) {
    // A row that exists counts even if the wanted sprite is missing from it: a region's row with a
    // null `IconDepleted` gives null, not the picture of region `None`.
    const Row* own = rows.Find({value, region});
    return own ? *own : rows.GetValueOrDefault({value, EnumRegion::None});
}

}  // namespace

// The const lookups can fill the dictionaries because `caches` is mutable. All six are built
// together, and later calls return the same object without looking at the lists again.
const SpriteMappingManager::Caches& SpriteMappingManager::Indexed() const {
    if (caches) return *caches;
    caches = std::make_unique<Caches>();
    for (const auto& row : ResourceIcons) caches->ResourceIconsCache.Set(row.resource, row);
    for (const auto& row : ResourceFieldIcons) caches->ResourceFieldIconsCache.Set({row.Resource, row.region}, row);
    for (const auto& row : FertilityIcons) caches->FertilityIconsCache.Set(row.fertility, row.icon);
    for (const auto& row : DepositIcons) caches->DepositIconsCache.Set(row.deposit, row.icon);
    for (const auto& row : FieldFlagIcons) caches->FieldFlagIconsCache.Set({row.flag, row.region}, row.icon);
    for (const auto& row : TileTypeIcons) caches->TileTypeIconCache.Set({row.type, row.region}, row.icon);
    return *caches;
}

const Sprite* SpriteMappingManager::ResourceToIcon(EnumResource resource) const {
    // A resource without a row yields a default one with two null sprites, so `Icon` still has an
    // object to work on.
    return Indexed().ResourceIconsCache.GetValueOrDefault(resource).Icon();
}

const Sprite* SpriteMappingManager::ResourceFieldToIcon(EnumResource resource, EnumRegion region) const {
    return RowFor(Indexed().ResourceFieldIconsCache, resource, region).Icon;
}

const Sprite* SpriteMappingManager::ResourceFieldToDepletedIcon(EnumResource resource, EnumRegion region) const {
    return RowFor(Indexed().ResourceFieldIconsCache, resource, region).IconDepleted;
}

const Sprite* SpriteMappingManager::ResourceFieldToPlantedIcon(EnumResource resource, EnumRegion region) const {
    return RowFor(Indexed().ResourceFieldIconsCache, resource, region).IconPlanted;
}

const Sprite* SpriteMappingManager::FertilityToIcon(EnumFertility fertility) const {
    return Indexed().FertilityIconsCache.GetValueOrDefault(fertility);
}

const Sprite* SpriteMappingManager::DepositToIcon(EnumDeposit deposit) const {
    return Indexed().DepositIconsCache.GetValueOrDefault(deposit);
}

const Sprite* SpriteMappingManager::FieldFlagToIcon(EnumFieldFlag flag, EnumRegion region) const {
    return RowFor(Indexed().FieldFlagIconsCache, flag, region);
}

const Sprite* SpriteMappingManager::TileTypeToIcon(EnumTileType type, EnumRegion region) const {
    return Indexed().TileTypeIconCache.GetValueOrDefault({type, region});
}

const Sprite* SpriteMappingManager::CampTierToIcon(int campTier, bool boss) const {
    const CampIcon* row = CampIcons.Find(campTier);
    if (!row) return nullptr;
    return boss ? row->BossIcon() : row->Icon();
}

}  // namespace rz
