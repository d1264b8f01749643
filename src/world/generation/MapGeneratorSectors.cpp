/*
 * Cuts the generated island into sectors and decides which of them the player holds at the start.
 * A random centre is drawn in every block that offers one, land fields join their nearest centre,
 * and touching sectors become neighbours. Conquest and step counts then walk along these neighbour
 * links. The steps keep the order of GenerateSectors, as the later ones read what the earlier ones
 * stored on the island's fields and sectors. Distances come last, just before the camps.
 */
#include <algorithm>
#include <deque>

#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/Sector.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "world/generation/MapGenerator.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/MapManager.h"

namespace rz {
namespace {

/// The sector of each block of the grid that has one.
using Blocks = Dictionary<Vec2i, Sector*>;

const std::vector<GridField*>& StraightNeighbours(const GridField& field) {
    return field.GetNeighbours(1, 1);
}

/// Islets that no land connects with the middle get no camp of their own.
void MarkReachable(GridField* middle) {
    middle->IsReachable = true;
    for (std::vector<GridField*> open{middle}; !open.empty();) {
        for (GridField* next : StraightNeighbours(*PopLast(open))) {
            // The mark is set as a field enters the list, so none enters twice and the loop ends.
            // The middle itself is marked without a test for land.
            if (next->IsLand() && !std::exchange(next->IsReachable, true)) open.push_back(next);
        }
    }
}

std::vector<GridField*> CenterCandidates(const Island& island, Vec2i block, int sectorSize) {
    std::vector<GridField*> candidates;
    for (int x = 0; x < sectorSize; ++x) {
        for (int y = 0; y < sectorSize; ++y) {
            GridField* field = island.GetField(block * sectorSize + Vec2i{x, y});
            if (field->CanBeSectorCenter()) candidates.push_back(field);
        }
    }
    return candidates;
}

Blocks CreateSectors(Island& island, Vec2i mapSize, int sectorSize) {
    Blocks blocks;
    // Whole blocks only: a map 22 wide with sectors of 3 has 22 / 3 = 7 columns, covering x from 0
    // to 20. Land at x = 21 can still join a sector of column 6 in AssignFields.
    for (int column = 0; column < mapSize.x / sectorSize; ++column) {
        for (int row = 0; row < mapSize.y / sectorSize; ++row) {
            GridField* center = RandomItem(CenterCandidates(island, {column, row}, sectorSize));
            if (!center) continue;
            auto sector = std::make_unique<Sector>(&island);
            // Counting the sectors made so far keeps the IDs free of gaps when blocks are skipped.
            sector->ID = blocks.Count();
            sector->Center = center;
            blocks.Add({column, row}, island.AddSector(std::move(sector)));
        }
    }
    return blocks;
}

/// Each land field joins the nearest centre of its own block and the eight round it.
void AssignFields(const Island& island, const Blocks& blocks, int sectorSize) {
    for (GridField* field : island.GridList) {
        if (!field->IsLand()) continue;
        // Blocks without a sector give null, which the filter below rejects. With no centre in all
        // nine blocks the field stays without a sector.
        const auto nearby = SelectF(Neighbours(field->Coordinate / sectorSize, 1, 0, true),
                                    [&](Vec2i block) { return blocks.GetValueOrDefault(block); });
        Sector* nearest = SmallestF(
            nearby, [&](const Sector* sector) { return Distance(sector->Center->Coordinate, field->Coordinate); },
            [](const Sector* sector) { return sector != nullptr; });
        if (nearest) nearest->AddField(field);
    }
}

void LinkNeighbours(const Island& island) {
    for (const GridField* field : island.GridList) {
        // Tests whether there is an ID, not its value: the first sector has ID 0.
        if (!field->SectorID) continue;
        Sector* sector = island.GetSector(*field->SectorID);
        for (const GridField* next : StraightNeighbours(*field)) {
            if (!next->SectorID || next->SectorID == field->SectorID) continue;
            Sector* other = island.GetSector(*next->SectorID);
            sector->AddNeighbour(other);
            other->AddNeighbour(sector);
        }
    }
}

/// Conquers ring after ring round a sector, the nearest of each ring first, until the player has enough fields.
void ConquerArea(Sector& start, int minimumFields) {
    struct Entry {
        Sector* Target;
        int Depth;
    };
    const auto order = [&](const Entry& entry) {
        return std::pair(entry.Depth, Distance(entry.Target->Center->Coordinate, start.Center->Coordinate));
    };
    const bool hasScouts = ResearchManager::Instance()->IsResearched(EnumResearch::Scouts);

    std::vector<Entry> queue{{&start, 0}};
    for (int remaining = minimumFields; remaining > 0 && !queue.empty();) {
        // Pairs compare depth first and distance second, and the stable sort keeps equal entries
        // in the order in which they were found.
        std::ranges::stable_sort(queue, {}, order);
        const auto [sector, depth] = Pop(queue);
        // Several neighbours can queue the same sector. If the start itself is already conquered,
        // nothing happens, as its neighbours are never queued.
        if (sector->IsConquered) continue;
        sector->Conquer();
        if (hasScouts) sector->RevealNeighbours(1);
        for (Sector* next : sector->Neighbours()) {
            if (!next->IsConquered) queue.push_back({next, depth + 1});
        }
        // With a minimum of 60 and sectors of 9 fields, six leave 60 - 54 = 6 and the seventh ends
        // the loop at -3. On a small island the queue may run empty first.
        remaining -= sector->FieldCount();
    }
}

/// Counts the steps from sector to sector. One that is not connected to any source keeps no value.
void MeasureDistances(std::deque<Sector*> sources, std::optional<int> Sector::*distance) {
    for (Sector* source : sources) source->*distance = 0;
    for (; !sources.empty(); sources.pop_front()) {
        const Sector* sector = sources.front();
        for (Sector* next : sector->Neighbours()) {
            if (next->*distance) continue;
            next->*distance = *(sector->*distance) + 1;
            sources.push_back(next);
        }
    }
}

}  // namespace

void MapGenerator::GenerateSectors() {
    const MapGeneratorSettings& settings = Settings();
    MarkReachable(Island->GetField(GridCenter()));
    AssignFields(*Island, CreateSectors(*Island, settings.MapSize, settings.SectorSize), settings.SectorSize);
    LinkNeighbours(*Island);
    for (const auto& [id, sector] : Island->Sectors) sector->Lock();

    // The view shows another island, or none, so its own corners say nothing about this one.
    const MapManager& map = *MapManager::Instance();
    const Rect bounds = map.BoundsOfMap(settings.MapSize);
    Sector& start = NearestSector(bounds.Min());
    Island->StartCoordinate = start.Center->Coordinate;
    ConquerArea(start, settings.SectorMinimumUnlockedFields);
    PlaceStartingBuildings(start);
    if (settings.UnlockCorners) {
        // A minimum of 1 takes the corner sector alone if it has a field, and nothing if the
        // starting area already holds it.
        ConquerArea(NearestSector({bounds.xMin, bounds.yMax()}), 1);
        ConquerArea(NearestSector({bounds.xMax(), bounds.yMin}), 1);
    }

    Sector& boss = NearestSector(IsIsleOfMagicians() ? map.CoordinateToWorld(GridCenter()) : bounds.Max());
    // Gathered after the corners are unlocked, so that those sectors count as start too and get
    // distance 0.
    std::deque<Sector*> conquered;
    for (const auto& [id, sector] : Island->Sectors) {
        if (sector->IsConquered) conquered.push_back(sector.get());
    }
    MeasureDistances({&boss}, &Sector::SectorDistanceToBoss);
    MeasureDistances(std::move(conquered), &Sector::SectorDistanceToStart);
    GenerateCamps(boss);
}

// Compares world positions, not grid coordinates, so a grid point goes through CoordinateToWorld
// first, as for the boss.
Sector& MapGenerator::NearestSector(Vec2 point) const {
    std::vector<Sector*> sectors;
    for (const auto& [id, sector] : Island->Sectors) sectors.push_back(sector.get());
    return Required(
        SmallestF(sectors, [&](const Sector* sector) { return DistanceTo(sector->Center->Position(), point); }),
        "sector: the island has no land to settle on");
}

}  // namespace rz
