/*
 * Shifts the first child of a building's object by a vector summed from the water around its
 * field. A bit mask of the neighbours selects entries from a table of sides or of corners, and
 * their directions are added and scaled.
 */
#include "economy/production/FishingPlacementHelper.h"

#include <array>
#include <span>

#include "core/islands/EnumTileType.h"
#include "core/islands/GridField.h"
#include "platform/base/Geometry.h"
#include "platform/scene/SceneObject.h"

namespace rz {
namespace {

struct Pull {
    int NeighbourBit;
    Vec2 Direction;
};

// The upper four bits are the sides and the lower four the corners; they must match the bit order
// of `NeighbourTypeMask`.
constexpr std::array<Pull, 4> SIDES{{{128, {0, 1}}, {64, {1, 0}}, {32, {0, -1}}, {16, {-1, 0}}}};
constexpr std::array<Pull, 4> CORNERS{
    {{8, {-0.25f, 0.25f}}, {4, {0.25f, 0.25f}}, {2, {0.25f, -0.25f}}, {1, {-0.25f, -0.25f}}}};
constexpr int ALL_SIDES = 0xF0;
constexpr float NUDGE = 0.25f;

Vec2 SumPulls(std::span<const Pull> pulls, int waterMask) {
    Vec2 sum;
    for (const Pull& pull : pulls) {
        if (waterMask & pull.NeighbourBit) sum += pull.Direction;
    }
    return sum;
}

}  // namespace

void FishingPlacementHelper::ReadyInGrid(GridField* field) {
    GameComponent::ReadyInGrid(field);
    const int water = field->NeighbourTypeMask(EnumTileType::Water);
    // With water all round the sides cancel out, and the corners decide.
    const Vec2 pull = SumPulls((water & ALL_SIDES) == ALL_SIDES ? CORNERS : SIDES, water);
    // Water on sides 128 and 64 alone gives (1, 1), so a shift of (0.25, 0.25). The position is
    // set rather than added to, so running this again does not move the picture further.
    Object().Child(0).LocalPosition = pull * NUDGE;
}

}  // namespace rz
