#include "world/map/materials/RiverMaterial.h"

#include "foundation/math/Vectors.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/TileMap.h"
#include "world/map/materials/CellHash.h"
#include "world/map/materials/Cycle.h"
#include "world/map/tiles/LineTile.h"

namespace rz {
namespace {

constexpr int RIPPLES_PER_CELL = 3;
constexpr double SECONDS_PER_CELL = 1 / 0.35;
constexpr float RIPPLE_SPREAD = 0.1f;
constexpr float RIPPLE_OPACITY = 0.7f;

bool IsMouth(const TileData& data) {
    return data.Transform.Translation.z < 0;
}

/// The directions in which the water enters and leaves a cell; zero at a spring and at a mouth.
Line2D FlowOf(const TileData& data) {
    // Where nothing is flipped, the water comes from whichever of the two open sides is first in this list.
    std::array<Vec2, 2> sides{};
    size_t found = 0;
    for (const int direction : {LineTile::UP, LineTile::LEFT, LineTile::RIGHT, LineTile::DOWN}) {
        if ((data.Variant & direction) && found < sides.size()) sides[found++] = LineTile::MaskToDirection(direction);
    }
    const bool isSpring = found == 1 && !IsMouth(data);
    const bool isFlipped = data.Transform.Translation.z > 0;
    return isSpring || isFlipped ? Line2D{sides[1], sides[0]} : Line2D{sides[0], sides[1]};
}

/// Where a ripple is, seen from the middle of its cell, and which way it points.
Affine OnCenterLine(Line2D flow, float progress) {
    const bool isBend = flow.Origin != Vec2{} && flow.Target != Vec2{} && flow.Origin != -flow.Target;
    if (!isBend)
        return {flow.Direction(), OrthogonalCCW(flow.Direction()), Lerp(flow.Origin, flow.Target, progress) / 2};

    // A quarter circle round the corner between the two open sides.
    const float sine = std::sin(progress * PI / 2);
    const float cosine = std::cos(progress * PI / 2);
    const Vec2 heading = flow.Target * sine - flow.Origin * cosine;
    return {heading, OrthogonalCCW(heading), (flow.Origin * (1 - sine) + flow.Target * (1 - cosine)) / 2};
}

}  // namespace

void RiverMaterial::Draw(DrawList& list, const TileMap& map, RectInt cells) const {
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        const Sprite* sprite = (IsMouth(data) ? Mouth : Bed)[data.Variant];
        if (sprite) list.AddSprite(*sprite, map.Placement(cell, {}));
    });
    if (!Ripple) return;

    const float now = Cycle::Phase(SECONDS_PER_CELL);
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        const Line2D flow = FlowOf(data);
        for (int i = 0; i < RIPPLES_PER_CELL; ++i) {
            const float progress = Cycle::Shifted(now, CellHash(cell, -1) + static_cast<float>(i) / RIPPLES_PER_CELL);
            const Affine offCenter{.Origin = {0, (2 * CellHash(cell, i) - 1) * RIPPLE_SPREAD}};
            list.AddSprite(*Ripple, map.Placement(cell, {}) * OnCenterLine(flow, progress) * offCenter,
                           Color::White().Faded(RIPPLE_OPACITY * Cycle::Swell(progress)));
        }
    });
}

}  // namespace rz
