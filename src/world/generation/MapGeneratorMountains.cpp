#include <algorithm>
#include <cmath>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/TypeExtensions.h"
#include "meta/ascension/AscensionManager.h"
#include "world/generation/MapGenerator.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/tiles/NeighbourMask.h"

namespace rz {
namespace {

bool IsLandAt(const GridField& field, Vec2i offset) {
    const GridField* other = field.GetNeighbour(offset);
    return other && other->IsLand();
}

/// There is room for a block of mountain round the field, and for a way to its south face.
bool IsMountainSpot(const GridField& field) {
    return field.NeighbourTypeMask(EnumTileType::Grass) == NeighbourMask::ALL && IsLandAt(field, {0, -2});
}

/// Each step stages a block of three by three fields in `TempType`. Only the middle one changes its `Type` at once, so
/// that the rest of the block can still be the middle of the next.
void GrowMountain(GridField* seed, int size) {
    std::vector<GridField*> growing{seed};
    for (int step = 0; step < size && HasIndex(growing, step); ++step) {
        GridField* middle = growing[step];
        for (GridField* field : middle->GetNeighbours(1, 0, true)) {
            if (field->TempType == EnumTileType::Grass && IsMountainSpot(*field)) growing.push_back(field);
            field->TempType = EnumTileType::Mountain;
        }
        middle->Type = middle->TempType;
        std::erase_if(growing, [](const GridField* field) { return field->Type != EnumTileType::Grass; });
        Shuffle(growing);
    }
}

template <class Key>
void SortByCell(std::vector<GridField*>& fields, Key key) {
    std::ranges::stable_sort(fields, {}, [&](const GridField* field) { return key(field->Coordinate); });
}

}  // namespace

void MapGenerator::GenerateMountains() {
    const std::vector<GridField*> seeds = MountainSeeds();
    for (int i = 0; i < Settings().MountainCount && HasIndex(seeds, i); ++i)
        GrowMountain(seeds[i], Settings().MountainSize);
    SyncTypes();
}

std::vector<GridField*> MapGenerator::MountainSeeds() const {
    std::vector<GridField*> spots =
        FieldsWhere([](const GridField& field) { return field.Type == EnumTileType::Grass && IsMountainSpot(field); });
    const Vec2i center = GridCenter();

    if (IsIsleOfMagicians()) {
        SortByCell(spots, [&](Vec2i cell) { return DistanceManhattan(center, cell); });
    } else if (Island->IsStartingIsland() && AscensionManager::Has(EnumCustodian::HugeStartingIslands)) {
        const float ringRadius = Island->Region() == EnumRegion::Northern ? 7 : 10;
        SortByCell(spots, [&](Vec2i cell) { return std::abs(Distance(center, cell) - ringRadius); });
    } else if (!Island->IsStartingIsland() || Island->Region() != EnumRegion::Normal) {
        Shuffle(spots);
    } else if (AscensionManager::Has(EnumCustodian::BetterStartingIsland)) {
        std::erase_if(spots, [](const GridField* field) { return !IsLandAt(*field, {2, 0}); });
        SortByCell(spots, [](Vec2i cell) { return std::pair(-MinValue(cell), -(cell.x + cell.y)); });
    } else {
        // The first island keeps its mountain in the far corner, out of the young settlement's way.
        SortByCell(spots, [](Vec2i cell) { return -(cell.x + cell.y); });
    }
    return spots;
}

void MapGenerator::SyncTypes() {
    for (GridField* field : Island->GridList) field->Type = field->TempType;
}

void MapGenerator::ComputeHeight() {
    for (GridField* field : Island->GridList) {
        if (field->Type == EnumTileType::Mountain && field->IsGrass()) field->Height = 1;
    }
}

}  // namespace rz
