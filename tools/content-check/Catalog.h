#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "app/content/ContentSources.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/content/ResearchData.h"
#include "military/units/UnitData.h"
#include "platform/scene/SceneObject.h"
#include "world/ships/ShipData.h"

namespace rz {

/// The content as the game holds it just before it comes to life. No manager has an `Instance`, so only authored
/// fields may be read.
class Catalog {
public:
    /// Throws what the game would throw at start-up.
    explicit Catalog(const ContentSources& sources);

    SceneObject Managers{"Managers"};
    std::vector<const GameEntityData*> Entities;
    std::vector<const PopulationTierData*> Tiers;
    std::vector<const RegionData*> Regions;
    std::vector<const ResearchData*> Researches;
    std::vector<const UnitData*> Units;
    std::vector<const ShipData*> Ships;

    /// Null for `None` and `Infinite`.
    [[nodiscard]] const PopulationTierData* Tier(EnumPopulation population) const;
    /// Null for `None`.
    [[nodiscard]] const ResearchData* Research(EnumResearch research) const;
    [[nodiscard]] const ShipData* Ship(EnumShip ship) const;
    /// Null for `None`.
    [[nodiscard]] const UnitData* Unit(EnumUnit unit) const;
    [[nodiscard]] const GameEntityData* Entity(std::string_view identifier) const;
    /// The region that a tier lives in, or null.
    [[nodiscard]] const RegionData* HomeOf(EnumPopulation population) const;
};

/// The component of an entity's template, or null.
template <class T>
const T* ComponentOf(const GameEntityData& entity) {
    return entity.Prefab.Prototype().Find<T>();
}

/// What the entity turns into, by a bought upgrade, as a house or as a palace; or null.
const GameEntityData* NextLevelOf(const GameEntityData& entity);

/// Whether islands keep it, as opposed to the realm's goods and the stand-ins for units.
bool IsIslandGood(EnumResource resource);

bool Contains(const auto& range, const auto& value) {
    return std::ranges::find(range, value) != std::ranges::end(range);
}

}  // namespace rz
