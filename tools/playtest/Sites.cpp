/*
 * Picks fields on the current island by giving each candidate a score and taking the highest.
 * Nearest looks for something that is already there, while BestForPlacement rates free fields for
 * the building being placed. Both run through Best and subtract distance, so every bonus and
 * penalty can be read as the number of fields a player would walk for it. Ranges are worked out
 * from a component and a position separately, which lets a prefab's prototype be tried on a field
 * where nothing stands yet. An active island is required throughout.
 */
#include "Sites.h"

#include <algorithm>
#include <limits>

#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/InternalStorage.h"
#include "core/resources/IslandStorageAccess.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/House.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Seeder.h"
#include "economy/production/Transporter.h"
#include "foundation/collections/ListQueries.h"
#include "military/camp/EnemyCamp.h"

namespace rz::Sites {
namespace {

// What speaks for and against a site, measured in fields of distance.
constexpr double NEEDS_A_STORE = 1000;
// Multiplied by a yield from 0 to 1, so a site with full yield beats one with half yield as long
// as it is less than 20 fields farther away, other things being equal.
constexpr double FULL_YIELD = 40;
constexpr double SERVICE_AT_THE_DOOR = 20;
constexpr double HOUSE_SERVED = 5;
constexpr double NEIGHBOURS_LAND = 15;
constexpr double WORKSHOP_LAND = 4;
// Charged per point of a camp's loot value, so one point more weighs as much as 10 fields of
// distance.
constexpr double ENEMY_POINT = 10;

const std::vector<GridField*>& Fields() {
    return IslandManager::CurrentIsland()->GridList;
}

double Distance(Vec2i a, Vec2i b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// The field with the highest score among those that qualify; the first of equals.
GridField* Best(const auto& qualifies, const auto& score) {
    GridField* best = nullptr;
    // Lower than any finite score, so the first qualifying field is taken even if its score is far
    // below zero. Null is returned when none qualifies.
    double bestScore = -std::numeric_limits<double>::infinity();
    for (GridField* field : Fields()) {
        if (!qualifies(*field)) continue;
        if (const double value = score(*field); value > bestScore) std::tie(best, bestScore) = std::pair(field, value);
    }
    return best;
}

// The component supplies the shape of the range and the position its centre. They need not belong
// together: ScoreOf and YieldAt pass a prototype's component with a candidate site.
template <class Component>
const std::vector<GridField*>& RangeOf(const Component& component, const GridField& position) {
    return position.GetNeighbours(component.Range, component.RangeCornerCutting);
}

template <class Component>
double CountInRange(const Component& component, const GridField& position, const auto& counts) {
    return static_cast<double>(std::ranges::count_if(
        RangeOf(component, position), [&](const GridField* field) { return field->IsUnlocked && counts(*field); }));
}

/// Whether the range of a standing `Component` covers the field; with `Marker`, only of buildings that have that too.
template <class Component, class Marker = Component>
bool IsReachedBy(const GridField& field) {
    // Searches from the field outwards: each building within the largest possible range is asked
    // whether its own, perhaps smaller, range contains the field. MAX_RANGE must therefore be at
    // least as large as every range in use, or distant buildings would be missed.
    return AnyF(field.GetNeighbours(RangedComponent::MAX_RANGE, 0), [&](const GridField* other) {
        const auto* component = other->TryGetComponent<Component>();
        return component && other->HasComponent<Marker>() && ContainsF(RangeOf(*component, *other), &field);
    });
}

// A transporter by itself is not enough; the same building must also give access to the island's
// storage.
bool IsNearAStore(const GridField& field) {
    return IsReachedBy<Transporter, IslandStorageAccess>(field);
}

bool IsWorkedLand(const GridField& field) {
    return (field.IsResource() && IsReachedBy<Harvester>(field)) ||
           (field.IsGatherable() && IsReachedBy<Gatherer>(field) && !field.IsNextToOcean());
}

/// From 0 to 1: how much of a full yield the building would have there.
double YieldAt(const GameEntityData& entity, const GridField& site) {
    // The building does not stand yet, so its components are read from the prototype. The first of
    // gatherer, harvester and seeder that is found decides; a building with none of them yields 0.
    const SceneObject& building = entity.Prefab.Prototype();
    if (const auto* gatherer = building.Find<Gatherer>()) {
        double shares = 0;
        for (const GridField* field : RangeOf(*gatherer, site)) {
            // A field shared by several gatherers counts for a fraction. With a cap of 4, three
            // fields with one user and two with two users give 3 + 2 * 0.5 = 4, which is a full
            // yield of 1.
            if (field->IsUnlocked && !field->HasBuilding() && gatherer->IsFieldGatherable(field, /*theoretical=*/true))
                shares += 1.0 / gatherer->FieldUserCount(field, /*previewGatherer=*/true);
        }
        return std::min(1.0, shares / gatherer->VirtualGatherCap);
    }
    if (const auto* harvester = building.Find<Harvester>()) {
        // What stands there of its crop already, and what planting the fields in range would add.
        const ConstructionManager& construction = *ConstructionManager::Instance();
        // Crops that a standing harvester already reaches are left out, since they would have to
        // be shared. With a cap of 20, 6 such free crops and 9 fields to sow give a yield of 0.75.
        const double standing = CountInRange(*harvester, site, [&](const GridField& field) {
            return field.Object && field.Object->Data == entity.RelatedCrop && !IsReachedBy<Harvester>(field);
        });
        const double planted = static_cast<double>(
            construction
                .ComputeSowFieldsInRange({const_cast<GridField*>(&site)},
                                         ConstructionManager::BuildingSowRange(&entity), entity.RelatedCrop)
                .size());
        return std::min(1.0, (standing + planted) / harvester->VirtualHarvesterCap);
    }
    if (const auto* seeder = building.Find<Seeder>()) {
        // Counts trees that are harvested but that no seeder looks after. The divisor is the whole
        // range, locked fields included, so 12 such trees among 48 fields give 0.25.
        const double untended = CountInRange(*seeder, site, [](const GridField& field) {
            return field.HasTree() && IsReachedBy<Harvester>(field) && !IsReachedBy<Seeder>(field);
        });
        return untended / static_cast<double>(RangeOf(*seeder, site).size());
    }
    return 0;
}

template <class Emitter>
double UnservedHousesAround(const SceneObject& building, const GridField& site) {
    const auto* emitter = building.Find<Emitter>();
    // The flags must not be empty for front() below. Only the first flag decides whether a house
    // counts as served already.
    if (!emitter || emitter->EmittedFlags.empty()) return 0;
    return CountInRange(*emitter, site, [&](const GridField& field) {
        return field.HasComponent<House>() && !field.HasEffect(emitter->EmittedFlags.front());
    });
}

double ScoreOf(const GameEntityData& entity, const GridField& site) {
    const SceneObject& building = entity.Prefab.Prototype();
    double score = FULL_YIELD * YieldAt(entity, site);
    score += HOUSE_SERVED * (UnservedHousesAround<EffectEmitter>(building, site) +
                             UnservedHousesAround<EffectEmitterWithCost>(building, site));
    if (IsWorkedLand(site)) score -= NEIGHBOURS_LAND;

    // A store is worth one point for each unlocked land field it would newly bring within reach,
    // so stores spread out instead of clustering.
    if (building.Find<IslandStorageAccess>()) {
        return score + CountInRange(building.Require<Transporter>(), site,
                                    [](const GridField& field) { return field.IsLand() && !IsNearAStore(field); });
    }
    // The penalty outweighs the other terms but does not rule the site out. If no free field is
    // near a store, the best of the distant ones is still chosen.
    if (building.Find<InternalStorage>()) return IsNearAStore(site) ? score : score - NEEDS_A_STORE;

    // A house gains 20 for each basic need whose effect already reaches the site. With two such
    // needs, next to the ocean and near a store, that makes 40 - 2 * 4 = 32, before distance and
    // other terms.
    if (const auto* house = building.Find<House>()) {
        for (const PopulationEffectData& need : house->Data->BasicNeeds.Effects)
            score += site.HasEffect(need.Flag) ? SERVICE_AT_THE_DOOR : 0;
    }
    // What needs neither a store nor the sea leaves those places to what does.
    return score - WORKSHOP_LAND * (IsNearAStore(site) + site.IsNextToOcean());
}

bool HasRipeTree(const GridField& field) {
    const auto* plants = field.TryGetComponent<ResourceField>();
    // HasTree is tested before plants is dereferenced, because TryGetComponent can give null.
    return field.IsUnlocked && field.HasTree() && plants->ResourceType == EnumResource::Wood &&
           AnyF(plants->ResourceSpots, &Resource::IsRipe);
}

bool Shows(const GridField& field, std::string_view what) {
    // Clouded or empty fields never match. Camps are accepted on locked land, whereas trees and
    // named entities must stand on unlocked fields.
    if (!field.Object || !field.IsRevealed) return false;
    if (what == "tree") return HasRipeTree(field);
    const auto* camp = field.TryGetComponent<EnemyCamp>();
    if (what == "camp" || what == "battle") return camp && camp->IsUnderSiege() == (what == "battle");
    if (what == "river-camp") return camp && !camp->IsUnderSiege();
    return field.IsUnlocked && field.Object->Data->Identifier == what;
}

/// A weak camp goes before a near one, and a lumberjack's trees are left to him.
double ReluctanceFor(const GridField& field) {
    // A camp with loot value 1 at distance 25 costs 35 and is preferred to one with loot value 3
    // at distance 8, which costs 38.
    if (const auto* camp = field.TryGetComponent<EnemyCamp>()) return ENEMY_POINT * camp->LootValue;
    return field.HasTree() && IsWorkedLand(field) ? NEIGHBOURS_LAND : 0;
}

}  // namespace

GridField& Nearest(std::string_view what) {
    std::vector<Vec2i> goals{IslandManager::CurrentIsland()->KontorCoordinate};
    if (what == "river-camp") {
        // Where the river has room for a mill behind the camps, as far as the clouds let one see.
        const auto isLockedMillSite = [](const GridField* field) {
            return field->IsRevealed && !field->IsUnlocked && field->IsRiverBuildSpot();
        };
        for (const GridField* field : WhereF(Fields(), isLockedMillSite)) goals.push_back(field->Coordinate);
        // The trading post is the goal only as long as no river site is known. Once there is one,
        // keeping the post would draw the choice back towards it.
        if (goals.size() > 1) goals.erase(goals.begin());
    }
    // Gives the coordinate of the goal closest to the field, not a number; the score below
    // measures the distance to it.
    const auto distance = [&goals](const GridField& field) {
        return std::ranges::min(goals, {}, [&](Vec2i goal) { return Distance(field.Coordinate, goal); });
    };
    GridField* found = Best(
        [what](const GridField& field) { return Shows(field, what); },
        [&](const GridField& field) { return -ReluctanceFor(field) - Distance(field.Coordinate, distance(field)); });
    if (!found) throw Error("no {} is to be seen", what);
    return *found;
}

GridField& BestForPlacement(const GridField* anchor) {
    const ConstructionManager& construction = *ConstructionManager::Instance();
    // SelectedBuildingToBuild is dereferenced below, so placing must have begun before this is
    // called.
    if (!construction.IsConstructing) throw Error("nothing is being placed");
    const GameEntityData* entity = construction.SelectedBuildingToBuild;
    const Vec2i centre = anchor ? anchor->Coordinate : IslandManager::CurrentIsland()->KontorCoordinate;

    // Fields already selected are passed over, so when several are placed in one go, the next call
    // finds a different one.
    const auto isFree = [&](GridField& field) {
        return !field.HasBuilding() && !ContainsF(construction.SelectedFields, &field) &&
               ConstructionManager::IsValidConstructionTarget(&field, entity);
    };
    // A full yield 30 fields away scores 40 - 30 = 10 and beats half a yield at 12 fields, which
    // scores 20 - 12 = 8.
    GridField* found = Best(
        isFree, [&](const GridField& field) { return ScoreOf(*entity, field) - Distance(field.Coordinate, centre); });
    if (!found) throw Error("there is no room for {}", entity->Identifier);
    return *found;
}

}  // namespace rz::Sites
