#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "foundation/collections/ListWithDictionary.h"
#include "ui/icons/IconRecords.h"

namespace rz {

/// Turns values of the game into the sprites that show them. A value without a row gives null; of two rows with the
/// same key the later counts. The tables must not change once a lookup has been made.
class SpriteMappingManager final : public Singleton<SpriteMappingManager> {
public:
    // Authored with the scene.

    const Sprite* QuestionMark = nullptr;
    const Sprite* Creativity = nullptr;
    const Sprite* InfiniteTree = nullptr;
    const Sprite* InfiniteTreeOrc = nullptr;
    const Sprite* InfiniteCreativity = nullptr;
    const Sprite* Reputation = nullptr;
    const Sprite* Units = nullptr;
    const Sprite* Modifierx2 = nullptr;
    const Sprite* Modifierx3 = nullptr;
    const Sprite* Modifierx4 = nullptr;
    const Sprite* Modifierx10 = nullptr;
    const Sprite* Ironman = nullptr;
    const Sprite* PortalIn = nullptr;
    const Sprite* PortalInfinite = nullptr;
    const Sprite* PortalOut = nullptr;
    const Sprite* GenericGood = nullptr;
    ListWithDictionary<EnumIndicator, IndicatorData> IndicatorSprites;

    // Authored with the content.

    std::vector<ResourceIcon> ResourceIcons;
    std::vector<ResourceFieldIcon> ResourceFieldIcons;
    std::vector<FertilityIcon> FertilityIcons;
    std::vector<DepositIcon> DepositIcons;
    std::vector<FieldFlagIcon> FieldFlagIcons;
    std::vector<TileTypeIcon> TileTypeIcons;
    ListWithDictionary<int, CampIcon> CampIcons;

    const Sprite* ResourceToIcon(EnumResource resource) const;
    const Sprite* ResourceFieldToIcon(EnumResource resource, EnumRegion region) const;
    const Sprite* ResourceFieldToDepletedIcon(EnumResource resource, EnumRegion region) const;
    const Sprite* ResourceFieldToPlantedIcon(EnumResource resource, EnumRegion region) const;
    const Sprite* FertilityToIcon(EnumFertility fertility) const;
    const Sprite* DepositToIcon(EnumDeposit deposit) const;
    const Sprite* FieldFlagToIcon(EnumFieldFlag flag, EnumRegion region) const;
    /// Only the region's own row counts.
    const Sprite* TileTypeToIcon(EnumTileType type, EnumRegion region) const;
    const Sprite* CampTierToIcon(int campTier, bool boss) const;

private:
    template <class Value>
    using InRegion = std::pair<Value, EnumRegion>;

    struct Caches {
        Dictionary<EnumResource, ResourceIcon> ResourceIconsCache;
        Dictionary<InRegion<EnumResource>, ResourceFieldIcon> ResourceFieldIconsCache;
        Dictionary<EnumFertility, const Sprite*> FertilityIconsCache;
        Dictionary<EnumDeposit, const Sprite*> DepositIconsCache;
        Dictionary<InRegion<EnumFieldFlag>, const Sprite*> FieldFlagIconsCache;
        Dictionary<InRegion<EnumTileType>, const Sprite*> TileTypeIconCache;
    };

    const Caches& Indexed() const;

    mutable std::unique_ptr<Caches> caches;
};

}  // namespace rz
