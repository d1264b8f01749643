/*
 * Builds an island in a fixed sequence, in which each step reads what earlier ones left on the
 * grid. Land and sea are drawn field by field, then narrow water is filled, and only then do
 * mountains, deposits and rivers look for sites. `GenerateMap` sets `Island` for the length of its
 * run, and the helpers reach the grid and the settings through it, so they work only inside that
 * call. Random draws come from the settings' state, so adding, dropping or reordering a draw
 * changes the later ones too.
 */
#include "world/generation/MapGenerator.h"

#include <algorithm>
#include <bit>

#include "core/content/RegionData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/TypeExtensions.h"
#include "platform/base/ScopeExit.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/tiles/NeighbourMask.h"

namespace rz {
namespace {

// Filling only ever turns water into land, so the passes would end by themselves; the cap bounds
// their cost.
constexpr int MAX_SANITIZE_PASSES = 10;

/// Turns a puddle, or an inlet one field wide, into land.
bool FillIfEnclosed(GridField& field) {
    if (!field.IsOcean()) return false;
    const auto land = static_cast<unsigned>(NeighbourMask::ALL & ~field.NeighbourTypeMask(EnumTileType::Water));
    // Water stays when at most two straight sides and fewer than six neighbours in all are land. A
    // straight channel one field wide has two land sides and four land corners, which makes six,
    // so it is filled.
    if (std::popcount(land & NeighbourMask::ORTHOGONAL) <= 2 && std::popcount(land) < 6) return false;
    // `SyncTypes` later copies `TempType` over `Type`, so setting `Type` alone would bring the
    // water back.
    field.Type = field.TempType = EnumTileType::Grass;
    return true;
}

}  // namespace

void MapGenerator::OnCreate() {
    Singleton::OnCreate();
    MapGeneratorSettings::RestartSeeds();
}

void MapGenerator::GenerateMap(rz::Island* island) {
    // Must come first, because `Settings()` on the next line already reads `Island`.
    const ScopedValue current(Island, island);
    const RandomScope chance(Settings().MapGenerationRandomState);
    Island->Clear();

    GenerateMapLayout();
    SanitizeMapLayout();
    GenerateMountains();
    ComputeHeight();
    GenerateDeposits();
    // Rivers come after the deposits because fields with a deposit are closed to them.
    GenerateRivers();
    GenerateFertilities();

    Island->OnSettingsReady();
    GenerateSectors();
    GenerateTrees();
    FillMilitia();
}

const MapGeneratorSettings& MapGenerator::Settings() const {
    return Required(Island->MapSettings.get(), "generation settings");
}

bool MapGenerator::IsIsleOfMagicians() const {
    return Settings().SpecialIslandType == EnumSpecialIslandType::IsleOfMagicians;
}

Vec2i MapGenerator::GridCenter() const {
    return Settings().MapSize / 2;
}

std::vector<GridField*> MapGenerator::FieldsWhere(const std::function<bool(const GridField&)>& predicate) const {
    // The layout creates the fields in grid order.
    return WhereF(Island->GridList, [&](const GridField* field) { return predicate(*field); });
}

void MapGenerator::GenerateMapLayout() {
    const Vec2i size = Settings().MapSize;
    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            GridField* field = Island->GetField({x, y}, true);
            field->Type = field->TempType = DrawIsSea({x, y}) ? EnumTileType::Water : EnumTileType::Grass;
        }
    }
}

bool MapGenerator::DrawIsSea(Vec2i cell) const {
    const MapGeneratorSettings& settings = Settings();
    // Reefs and whales need open water, which a straight coast leaves only behind a wider rim.
    const bool needsOpenWater =
        settings.DepositPool.Contains(EnumDeposit::SpermWhale) || settings.DepositPool.Contains(EnumDeposit::Reef);
    const int rim = settings.SquareIsland && needsOpenWater ? 2 : 1;
    // Steps to the nearest edge, 0 on the edge itself. On a map of 20 by 20, cell (3, 17) has 3
    // and 17 on one side and 16 and 2 on the other, which gives 2.
    const int toEdge = MinValue(Min(cell, settings.MapSize - Vec2i{1, 1} - cell));

    if (toEdge < rim) return true;
    if (IsIsleOfMagicians()) return DistanceManhattan(GridCenter(), cell) >= GridCenter().x - 1;
    // The chance of sea falls with the distance from the edge: with a border size of 4 it is 3/4
    // at distance 1 and 1/4 at distance 3. A square island draws no random number here.
    return !settings.SquareIsland && RandomGenerator::Value() >= static_cast<float>(toEdge) / settings.WaterBorderSize;
}

void MapGenerator::SanitizeMapLayout() {
    ExecuteRepeatedGridAction(FillIfEnclosed, MAX_SANITIZE_PASSES);
}

void MapGenerator::ExecuteRepeatedGridAction(const std::function<bool(GridField&)>& rule, int maxAttempts) {
    const RectInt interior{1, 1, Settings().MapSize.x - 2, Settings().MapSize.y - 2};
    const auto fields = FieldsWhere([&](const GridField& field) { return interior.Contains(field.Coordinate); });
    bool changed = true;
    for (int pass = 0; changed && pass < maxAttempts; ++pass) {
        changed = false;
        // The rule works in place, so a field filled early in a pass already counts as land for
        // those after it. `|=` still calls the rule once a change has been seen.
        for (GridField* field : fields) changed |= rule(*field);
    }
}

void MapGenerator::GenerateFertilities() {
    std::vector<EnumFertility> wanted = Settings().FertilityPool.ToList();
    // The order in which the player ticked them must not change the island.
    std::ranges::sort(wanted);
    auto offered = SelectF(Island->RegionData()->AvailableFertilities(),
                           [](const RegionFertilityData& entry) { return entry.Fertility; });

    Island->Fertilities.clear();
    for (int i = 0; i < Settings().FertilityTypeCount && !(wanted.empty() && offered.empty()); ++i) {
        // Wanted fertilities go first, and the region's others fill the remaining places. With a
        // count of 3 and two wanted, both are taken and one more is drawn.
        const EnumFertility pick = RandomRemove(wanted.empty() ? offered : wanted);
        // A wanted fertility may also be on offer, and would otherwise be drawn a second time.
        std::erase(offered, pick);
        Island->Fertilities.push_back(pick);
    }
    std::ranges::sort(Island->Fertilities);
}

}  // namespace rz
