/*
 * Collects the fields around one field or a group of fields and counts the resource spots on them.
 * The offsets for a shape are worked out once and shared by all fields, while every field keeps
 * its own lists of neighbour pointers in `GetNeighboursCache`. The group overload joins the lists
 * of its fields, and both `ResourceCount` overloads hand the result to `CountSpots`. The yes/no
 * checks at the end ask for such a count with range 0 and the field itself included.
 */
#include <map>
#include <unordered_set>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "economy/production/Resource.h"
#include "economy/production/ResourceField.h"
#include "foundation/math/Vectors.h"

namespace rz {
namespace {

// `compareUncultivated` wins over `plantCap` when both are given. With a cap the result is a
// number of crops, not of spots: crops with 3 and 5 spots give 1 for a cap of 5, but 8 without
// either filter.
int CountSpots(GridField::Fields fields, std::optional<EnumResource> resource, std::optional<bool> compareUncultivated,
               std::optional<int> plantCap) {
    int count = 0;
    for (const ResourceField* crop : ComponentRange<ResourceField, GridField>(fields)) {
        if (resource && crop->ResourceType != *resource) continue;
        if (compareUncultivated) {
            count += static_cast<int>(
                std::ranges::count(crop->ResourceSpots, *compareUncultivated, &Resource::IsUncultivated));
        } else if (plantCap) {
            count += crop->ResourceSpotCount() < *plantCap ? 1 : 0;
        } else {
            count += crop->ResourceSpotCount();
        }
    }
    return count;
}

}  // namespace

GridField* GridField::GetNeighbour(Vec2i offset) const {
    return Island->GetField(Coordinate + offset);
}

const std::vector<Vec2i>& GridField::GetNeighbourCoordinateOffsets(int range, int cornerCutting, bool includeSelf) {
    static std::map<Shape, std::vector<Vec2i>> GetNeighbourCoordinatesCache;
    // Height plays no part in offsets, so that part of the key is fixed to false. The returned
    // reference survives later insertions, because a map never moves its values.
    const auto [entry, isNew] = GetNeighbourCoordinatesCache.try_emplace({range, cornerCutting, includeSelf, false});
    if (isNew) entry->second = Neighbours({0, 0}, range, cornerCutting, includeSelf);
    return entry->second;
}

const std::vector<GridField*>& GridField::GetNeighbours(int range, int cornerCutting, bool includeSelf,
                                                        bool heightMustEqual) const {
    const Shape shape{range, cornerCutting, includeSelf, heightMustEqual};
    // The grid size belongs to the key because fields can be added later. A list made when a
    // neighbour was still missing then no longer matches and is built anew.
    const size_t gridSize = Island->GridList.size();
    for (const Neighbourhood& known : GetNeighboursCache) {
        if (known.Key == shape && known.GridSize == gridSize) return known.Members;
    }

    const std::vector<Vec2i>& offsets = GetNeighbourCoordinateOffsets(range, cornerCutting, includeSelf);
    std::vector<GridField*> members;
    members.reserve(offsets.size());
    for (Vec2i offset : offsets) {
        GridField* neighbour = GetNeighbour(offset);
        // Cells without a field are dropped, so the list can be shorter than the offsets and its
        // positions do not line up with them.
        if (neighbour && (!heightMustEqual || neighbour->Height == Height)) members.push_back(neighbour);
    }
    GetNeighboursCache.push_front({shape, gridSize, std::move(members)});
    return GetNeighboursCache.front().Members;
}

std::vector<GridField*> GridField::GetNeighbours(Fields fields, int range, int cornerCutting, bool includeSelf,
                                                 bool heightMustEqual, bool removeDuplicates) {
    // Seeding the set with the group keeps its own members out: of two adjacent fields A and B,
    // each is the other's neighbour, yet neither is returned when duplicates are removed.
    std::unordered_set<const GridField*> taken;
    if (!includeSelf) taken.insert(fields.begin(), fields.end());

    std::vector<GridField*> neighbours;
    for (const GridField* field : fields) {
        for (GridField* neighbour : field->GetNeighbours(range, cornerCutting, includeSelf, heightMustEqual)) {
            // `insert` reports true only the first time, so the order of first discovery is kept.
            if (!removeDuplicates || taken.insert(neighbour).second) neighbours.push_back(neighbour);
        }
    }
    return neighbours;
}

int GridField::ResourceCount(int range, int cornerCutting, bool includeSelf, std::optional<EnumResource> resource,
                             std::optional<bool> compareUncultivated, std::optional<int> plantCap) const {
    return CountSpots(GetNeighbours(range, cornerCutting, includeSelf), resource, compareUncultivated, plantCap);
}

int GridField::ResourceCount(Fields fields, int range, int cornerCutting, bool includeSelf,
                             std::optional<EnumResource> resource, std::optional<bool> compareUncultivated,
                             std::optional<int> plantCap) {
    // Duplicates are removed so that a crop within reach of two of the fields counts once. Height
    // is ignored.
    return CountSpots(GetNeighbours(fields, range, cornerCutting, includeSelf, false, true), resource,
                      compareUncultivated, plantCap);
}

bool GridField::IsHarvestable(std::optional<EnumResource> harvestedResource) const {
    return ResourceCount(0, 0, true, harvestedResource) > 0;
}

bool GridField::IsSeedable(std::optional<EnumResource> seededResource) const {
    return ResourceCount(0, 0, true, seededResource) > 0;
}

bool GridField::IsPlantable(EnumResource plantedResource, int plantCap) const {
    // The middle argument must stay empty, or `CountSpots` would pass over the cap.
    return ResourceCount(0, 0, true, plantedResource, std::nullopt, plantCap) > 0;
}

}  // namespace rz
