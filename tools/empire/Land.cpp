/*
 * Finds places to build on one island. FromHarbour is sorted once, and the other searches start
 * from that order or from a list the caller passes. IsFree is the basic test, and Fits adds what a
 * particular building needs. BestPost and WorkedFields build on these two, so a field that was
 * reserved drops out of all later searches.
 */
#include "empire/Land.h"

#include "content-check/Catalog.h"
#include "core/islands/Island.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "foundation/TypeExtensions.h"

namespace rz {
namespace {

// Takes the list by value, so the caller's order is untouched. Squared distances are enough for
// sorting: a field 3 and 4 steps away counts as 25. The sort is stable, so fields at equal
// distance keep their order and the result is repeatable.
Land::FieldList NearestFirst(Land::FieldList fields, Vec2i centre) {
    std::ranges::stable_sort(fields, {}, [centre](const GridField* field) {
        const Vec2i way = field->Coordinate - centre;
        return way.x * way.x + way.y * way.y;
    });
    return fields;
}

}  // namespace

Land::Land(rz::Island& island) : FromHarbour(NearestFirst(island.GridList, island.KontorCoordinate)) {}

Land::FieldList Land::Around(const GridField& centre) const {
    return NearestFirst(FromHarbour, centre.Coordinate);
}

bool Land::IsFree(const GridField* field) const {
    return field->IsUnlocked && !field->HasBuilding() && !Reserved.contains(field);
}

bool Land::Fits(const GameEntityData& record, GridField* field) const {
    // A deposit is kept for the buildings that are made for it, even if the field is free.
    if (!IsFree(field) || (field->IsDeposit() && !record.IsBuiltOnDeposit)) return false;
    // Unlike the construction menu, this also takes the levels that a player gets to by upgrading.
    return ConstructionManager::IsBuildingMovableToTarget(&record, field);
}

GridField* Land::BestPost(const GameEntityData& record, const FieldList& candidates, int range, int cornerCutting,
                          const std::function<bool(const GridField*)>& lack) const {
    GridField* best = nullptr;
    // Starts below 0, so that a post which reaches nothing still beats having none.
    int mostReached = -1;
    for (GridField* post : candidates) {
        if (!Fits(record, post)) continue;
        int reached = 0;
        for (const Vec2i offset : GridField::GetNeighbourCoordinateOffsets(range, cornerCutting, false)) {
            const GridField* field = post->GetNeighbour(offset);
            // The neighbour may be null, so it is tested before `lack` sees it.
            reached += field && lack(field);
        }
        // A tie keeps the earlier post, so the order of the candidates is a preference: with those
        // nearest the harbour first, the nearest of the equals wins.
        if (reached <= mostReached) continue;
        mostReached = reached;
        best = post;
    }
    return best;
}

Land::FieldList Land::WorkedFields(const GameEntityData& record, const GridField& site) const {
    // A harvester works the fields on which its crop could be planted. Without a related crop, the
    // record is looked at as a gatherer instead.
    if (const auto* harvester = ComponentOf<Harvester>(record); harvester && record.RelatedCrop) {
        return WhereF(site.GetNeighbours(harvester->Range, harvester->RangeCornerCutting),
                      [&](GridField* field) { return Fits(*record.RelatedCrop, field); });
    }
    const auto* gatherer = ComponentOf<Gatherer>(record);
    // A building that does neither works no fields, so the list is empty.
    if (!gatherer) return {};
    const int range = gatherer->Range;
    return WhereF(site.GetNeighbours(range, gatherer->RangeCornerCutting, range == 0, gatherer->HeightMustEqual),
                  [&](const GridField* field) { return IsFree(field) && gatherer->IsFieldGatherable(field, true); });
}

}  // namespace rz
