#include "world/map/materials/WaterMaterial.h"

#include <algorithm>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/TileMap.h"
#include "world/map/materials/CellHash.h"
#include "world/map/materials/Cycle.h"
#include "world/map/tiles/BlobTile.h"

namespace rz {
namespace {

/// How far each depth's colour has come from shallow to deep.
constexpr std::array DARKENING{0.0f, 0.30f, 0.54f, 0.72f, 0.85f, 0.94f, 1.0f};
constexpr int DEEPEST = DARKENING.size() - 1;
/// The fill of the land and the coast, under which the ground shows.
constexpr int NO_FILL = -1;

constexpr float WAVE_SHARE = 0.2f;
constexpr double WAVE_SECONDS = 4;
constexpr float WAVE_DRIFT = 0.25f;
constexpr float WAVE_OPACITY = 0.55f;
enum WaveSalt { HasWave, WaveShape, WaveX, WaveY, WavePhase };

int DepthOf(const TileData& data) {
    return std::clamp(static_cast<int>(-data.Transform.Translation.z), 0, DEEPEST);
}

/// The outermost cells have no neighbours to join, but the sea does not end there.
bool IsOpenSea(const TileMap& map, Vec2i cell) {
    const RectInt used = map.CellBounds();
    return !RectInt{used.xMin + 1, used.yMin + 1, used.width - 2, used.height - 2}.Contains(cell);
}

/// The depth whose colour lies under a cell: at a rim, that of the shallower water which shows round the blob.
int FillDepth(const TileMap& map, Vec2i cell) {
    if (IsOpenSea(map, cell)) return DEEPEST;
    const TileData& data = map.At(cell);
    const int depth = DepthOf(data);
    if (depth == 0) return NO_FILL;
    return data.Variant == BlobTile::SURROUNDED ? depth : depth - 1;
}

}  // namespace

void WaterMaterial::Draw(DrawList& list, const TileMap& map, RectInt cells) const {
    DrawFills(list, map, cells);
    DrawRims(list, map, cells);
    if (!Waves.empty()) DrawWaves(list, map, cells);
}

Color WaterMaterial::ColorOf(int depth) const {
    return Color::Mix(Shallow, Deep, DARKENING[depth]);
}

void WaterMaterial::DrawFills(DrawList& list, const TileMap& map, RectInt cells) const {
    // Most of the view is plain sea, so each run of one colour is a single quad.
    for (int y = cells.yMin; y < cells.yMax(); ++y) {
        for (int first = cells.xMin, end = first; first < cells.xMax(); first = end) {
            const int depth = FillDepth(map, {first, y});
            while (++end < cells.xMax() && FillDepth(map, {end, y}) == depth) continue;
            if (depth == NO_FILL) continue;
            list.AddFill(Rect::Between(map.CellArea({first, y}).Min(), map.CellArea({end - 1, y}).Max()),
                         ColorOf(depth));
        }
    }
}

void WaterMaterial::DrawRims(DrawList& list, const TileMap& map, RectInt cells) const {
    map.ForEachTile(cells, [&](Vec2i cell, const TileData& data) {
        const int depth = DepthOf(data);
        if (depth == 0) {
            if (const Sprite* coast = Coast[data.Variant]) list.AddSprite(*coast, map.CellArea(cell));
        } else if (data.Variant != BlobTile::SURROUNDED && data.Sprite && !IsOpenSea(map, cell)) {
            list.AddSprite(*data.Sprite, map.CellArea(cell), ColorOf(depth));
        }
    });
}

void WaterMaterial::DrawWaves(DrawList& list, const TileMap& map, RectInt cells) const {
    const float now = Cycle::Phase(WAVE_SECONDS);
    for (int y = cells.yMin; y < cells.yMax(); ++y) {
        for (int x = cells.xMin; x < cells.xMax(); ++x) {
            const Vec2i cell{x, y};
            if (CellHash(cell, HasWave) >= WAVE_SHARE || FillDepth(map, cell) == NO_FILL) continue;
            const float phase = Cycle::Shifted(now, CellHash(cell, WavePhase));
            const Vec2 spot{0.15f + 0.45f * CellHash(cell, WaveX) + WAVE_DRIFT * phase,
                            0.15f + 0.7f * CellHash(cell, WaveY)};
            list.AddSprite(*PickForCell(Waves, cell, WaveShape),
                           Affine{.Origin = (cell.ToFloat() + spot) * map.CellSize},
                           Color::White().Faded(WAVE_OPACITY * Cycle::Swell(phase)));
        }
    }
}

}  // namespace rz
