/*
 * Keeps up what can be seen of a gatherer's work in its range: display objects if it has a prefab
 * for them, otherwise bare spots where walkers can stand. UpdateGatherDisplays brings the fields
 * in line with whether they can be gathered, and AddGatherTasks sends walkers to random picks from
 * the result. GatherSpots holds the spots by field and AllGatherSpots the same spots in one flat
 * list, so both must change together. With a prefab, the lists in GatherDisplays run parallel to
 * those in GatherSpots.
 */
#include "economy/production/Gatherer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "core/islands/GridField.h"
#include "core/save/SavegameManager.h"
#include "economy/walkers/GatherGoodTask.h"
#include "economy/walkers/InhabitantManager.h"
#include "foundation/collections/ListEdits.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/collections/RandomChoice.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/math/Vectors.h"
#include "platform/base/Numbers.h"
#include "platform/graphics/Animator.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/system/RandomGenerator.h"
#include "ui/animation/AnimatorHelper.h"
#include "world/map/MapManager.h"
#include "world/map/tiles/EnumLineTileType.h"
#include "world/map/tiles/LineTile.h"

namespace rz {
namespace {

/// Display objects try to keep this far apart.
constexpr float DISPLAY_SPACING = 0.2f;
// Bounds the search on a crowded field: after the first draw and ten more, AddDisplay takes the
// last position even if it is too close.
constexpr int DISPLAY_REDRAWS = 10;
/// A walker stands this far in front of the display object that it tends.
constexpr float TENDING_DISTANCE = 0.05f;
constexpr int SPOTS_ON_OPEN_LAND = 3;

/// One side of a cell, where a walker can stand at the shore, the rock face or the river bank.
struct Side {
    Vec2 Outward;
    Vec2 Along;
    // Tested against the mask of neighbours of the cell's own kind; if set, water or rock goes on
    // there and the side has no edge to work at.
    int NeighbourBit;
    // Two bits of RiverFlow, four places apart, and either one rules the side out: 0x88 is 0x80
    // and 0x08.
    int RiverBits;
};

constexpr std::array<Side, 4> SIDES{{
    {{0, 1}, {1, 0}, 128, 0x88},
    {{1, 0}, {0, 1}, 64, 0x44},
    {{0, -1}, {-1, 0}, 32, 0x22},
    {{-1, 0}, {0, -1}, 16, 0x11},
}};

/// How far from the middle of the cell, in cells, one works on that side; none if the side offers no footing.
std::optional<float> FootingOn(const GridField& field, const Side& side) {
    if (field.IsOcean()) {
        if (field.NeighbourTypeMask(EnumTileType::Water) & side.NeighbourBit) return std::nullopt;
        return 0.4f;
    }
    if (field.VirtualTileType() == EnumTileType::Mountain) {
        if (field.NeighbourTypeMask(EnumTileType::Mountain) & side.NeighbourBit) return std::nullopt;
        return side.Outward.y > 0 ? 0.4f : 0.3f;
    }
    if (field.RiverFlow & side.RiverBits) return std::nullopt;
    return 0.25f;
}

/// A river looks wider where it runs across the screen than where it runs down it.
float RiverScatter(float horizontalShare) {
    // The sign tells only left from right, so it is dropped: a share of 1 or -1 gives 0.25, one of
    // 0.5 gives 0.13, and 0 gives 0.01.
    return Helper::LerpClamp(0.01f, 0.25f, std::abs(horizontalShare));
}

/// A random point on the water of a river field, from the middle of the cell.
Vec2 RandomRiverOffset(std::uint8_t riverFlow) {
    const auto [shape, line] = LineTile::ExtractInOut(riverFlow);
    const Vec2 corner = line.Origin + line.Target;
    switch (shape) {
        case EnumLineTileType::Startpoint: return line.Random(RiverScatter(corner.x), false, true) * 0.5f;
        case EnumLineTileType::Endpoint: return line.Random(RiverScatter(corner.x), true, false) * 0.5f;
        case EnumLineTileType::Straight: return line.Random(RiverScatter(line.Origin.x), true, true) * 0.5f;
        default: {
            // Turned by up to 22.5 degrees either way: a draw of 0.75 gives half of PI / 8, or
            // 11.25 degrees.
            const Vec2 inward = RotateCCW(-corner.Normalized(), (2 * RandomGenerator::Value() - 1) * PI / 8);
            return corner + inward * (1 + RiverScatter(inward.y) * RandomGenerator::Value());
        }
    }
}

std::string_view WorkAnimation(EnumResource good) {
    switch (good) {
        case EnumResource::Fish:
        case EnumResource::Sturgeon: return "Fish";
        case EnumResource::Basalt:
        case EnumResource::Marble:
        case EnumResource::Limestone: return "Mine";
        case EnumResource::Salt:
        case EnumResource::GoldJewelry:
        case EnumResource::QuartzSand:
        case EnumResource::Herbs: return {};
        default: return "Interact";
    }
}

}  // namespace

void Gatherer::AssembleDisplay(SceneObject& display, const Sprite* picture) {
    display.AddComponent<SpriteRenderer>(picture);
    display.AddComponent<Animator>("Display");
    display.AddComponent<AnimatorHelper>();
}

void Gatherer::AddGatherTasks(int count) {
    InhabitantManager& walkers = *InhabitantManager::Instance();
    // Asked before the shuffle too, so that no random numbers are drawn for walkers nobody would see.
    if (count < 1 || !walkers.AllowNewTask() || AllGatherSpots.empty()) return;
    // These are caught from boats.
    if (GatheredResource == EnumResource::Lobster || GatheredResource == EnumResource::SpermWhale) return;

    // The shared list may be reordered in place, since ForgetSpot finds spots by value and not by
    // index. Its first entries are then a random choice without repeats.
    Shuffle(AllGatherSpots);
    const bool tendsDisplays = static_cast<bool>(GatherDisplayPrefab);
    // With 5 walkers asked for and 3 spots, 3 set out. The cast relies on the check for a count
    // below 1, as a negative count would turn into a huge one.
    const std::size_t walkerCount = std::min(static_cast<std::size_t>(count), AllGatherSpots.size());
    for (const Vec2 spot : std::span(AllGatherSpots).first(walkerCount)) {
        const Vec2 target = tendsDisplays ? spot - Vec2{0, TENDING_DISTANCE} : spot;
        walkers.AddTaskIfAllowed<GatherGoodTask>(Island(), InhabitantShirtColor, Field->Coordinate, target,
                                                 GatheredResource, WorkAnimation(GatheredResource), tendsDisplays);
    }
}

void Gatherer::UpdateGatherDisplays() {
    for (const GridField* field : Field->GetNeighbours(Range, RangeCornerCutting, false, HeightMustEqual)) {
        const bool isGathered = IsFieldGatherable(field);
        if (GatherDisplayPrefab) {
            // A gatherable field shows at least one display however crowded it is: with
            // MaxGatherDisplays at 3, one user gives 3, three give 1, and five give max(1, -1),
            // again 1.
            UpdateDisplaysOn(*field, isGathered ? std::max(1, MaxGatherDisplays - FieldUserCount(field) + 1) : 0);
        } else {
            UpdateSpotsOn(*field, isGathered);
        }
    }
}

void Gatherer::ClearGatherDisplays() {
    for (const auto& [coordinate, displays] : GatherDisplays) {
        for (SceneObject* display : displays) display->Destroy();
    }
    GatherDisplays.Clear();
    GatherSpots.Clear();
    AllGatherSpots.clear();
}

void Gatherer::UpdateDisplaysOn(const GridField& field, int wanted) {
    std::vector<SceneObject*>& displays = GatherDisplays.GetOrAdd(field.Coordinate);
    while (std::ssize(displays) > wanted) {
        // Display and spot leave in pairs from the ends of both lists, which keeps the remaining
        // ones matched by index. The spot list exists, since AddDisplay created it with the first
        // display.
        PopLast(displays)->Destroy();
        ForgetSpot(PopLast(GatherSpots.At(field.Coordinate)));
    }
    while (std::ssize(displays) < wanted) AddDisplay(field, displays);
}

void Gatherer::AddDisplay(const GridField& field, std::vector<SceneObject*>& displays) {
    std::vector<Vec2>& spots = GatherSpots.GetOrAdd(field.Coordinate);
    Vec2 position = GenerateRandomDisplayPosition(&field);
    const auto isTooClose = [&position](Vec2 other) { return (other - position).Length() <= DISPLAY_SPACING; };
    for (int redraws = 0; redraws < DISPLAY_REDRAWS && AnyF(spots, isTooClose); ++redraws) {
        position = GenerateRandomDisplayPosition(&field);
    }

    SceneObject& display = GatherDisplayPrefab.Instantiate(Object());
    display.SetPosition(position);
    // The first display on a field faces at random, and each later one opposite to the one before
    // it.
    display.Require<SpriteRenderer>().FlipX =
        displays.empty() ? RandomGenerator::Value() > 0.5f : !displays.back()->Require<SpriteRenderer>().FlipX;
    AnimatorHelper* animator = display.Find<AnimatorHelper>();
    if (animator && !SavegameManager::IsLoadingGame) animator->PlayAndDisable("Spawn", true);

    displays.push_back(&display);
    spots.push_back(position);
    AllGatherSpots.push_back(position);
}

void Gatherer::UpdateSpotsOn(const GridField& field, bool isGathered) {
    // The key alone marks a field as done, even with an empty list. So a gathered field without
    // footing is not searched again, and one with spots keeps them from update to update.
    if (isGathered == GatherSpots.ContainsKey(field.Coordinate)) return;
    if (isGathered) {
        AddRange(AllGatherSpots, GatherSpots.Add(field.Coordinate, ChooseSpotsOn(field)));
    } else {
        for (const Vec2 spot : GatherSpots.At(field.Coordinate)) ForgetSpot(spot);
        GatherSpots.Remove(field.Coordinate);
    }
}

std::vector<Vec2> Gatherer::ChooseSpotsOn(const GridField& field) const {
    std::vector<Vec2> spots;
    if (field.IsBuildableGrass()) {
        for (int i = 0; i < SPOTS_ON_OPEN_LAND; ++i) spots.push_back(GenerateRandomDisplayPosition(&field));
        return spots;
    }

    const float cellSize = MapManager::Instance()->CellSize();
    // One draw serves all four sides: with a cell size of 1, it shifts the spots along their edges
    // by -0.15 to 0.15.
    const float jitter = cellSize * RandomGenerator::Value() * 0.3f - 0.15f;
    for (const Side& side : SIDES) {
        if (const std::optional<float> footing = FootingOn(field, side)) {
            spots.push_back(field.Position() + side.Outward * (*footing * cellSize) + side.Along * jitter);
        }
    }
    // A field closed in on all sides has no spot, and the minimum of an empty list would be
    // undefined.
    if (spots.empty()) return spots;
    return {std::ranges::min(spots, {}, [home = Field->Position()](Vec2 spot) { return (spot - home).Length(); })};
}

void Gatherer::ForgetSpot(Vec2 spot) {
    // Exact comparison works because both lists hold copies of the same vector. Of equal spots one
    // goes, and an unknown spot changes nothing.
    const auto found = std::ranges::find(AllGatherSpots, spot);
    if (found != AllGatherSpots.end()) AllGatherSpots.erase(found);
}

Vec2 Gatherer::GenerateRandomDisplayPosition(const GridField* field) const {
    if (GatherRiver && field->HasRiver()) return field->Position() + RandomRiverOffset(field->RiverFlow);
    return GatherDisplayPaddingPercentage.RandomPoint(field->Position());
}

}  // namespace rz
