#pragma once

#include <functional>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/base/Geometry.h"

namespace rz {

class GameEntityData;
class GridField;
class Island;
class MapGeneratorSettings;
class Sector;

/// Turns an island's settings into its land: coast, mountains, deposits, rivers, sectors with their camps, the first
/// buildings and the forests. It runs once for each island; from then on the grid is saved and loaded.
class MapGenerator final : public Singleton<MapGenerator> {
public:
    const GameEntityData* SectorCamp = nullptr;
    /// The portals that researches put on every new island.
    const GameEntityData* Portal0 = nullptr;
    const GameEntityData* Portal1 = nullptr;
    /// A developer's aid: marks the fields closed to rivers on the selection overlay.
    bool DrawBlockedFields = true;

    /// Fills an island whose settings are set. All chance comes from the settings' own random state; the global
    /// generator is left as it was.
    void GenerateMap(rz::Island* island);

    void OnCreate() override;

private:
    [[nodiscard]] const MapGeneratorSettings& Settings() const;
    [[nodiscard]] bool IsIsleOfMagicians() const;
    [[nodiscard]] Vec2i GridCenter() const;
    /// In grid order.
    [[nodiscard]] std::vector<GridField*> FieldsWhere(const std::function<bool(const GridField&)>& predicate) const;

    void GenerateMapLayout();
    [[nodiscard]] bool DrawIsSea(Vec2i cell) const;
    void SanitizeMapLayout();
    /// Applies a rule to the fields inside the rim, pass after pass, until it reports no change.
    void ExecuteRepeatedGridAction(const std::function<bool(GridField&)>& rule, int maxAttempts);
    void GenerateMountains();
    [[nodiscard]] std::vector<GridField*> MountainSeeds() const;
    void SyncTypes();
    void ComputeHeight();
    void GenerateDeposits();
    void GenerateRivers();
    [[nodiscard]] std::vector<GridField*> RiverMouths() const;
    void GenerateFertilities();

    void GenerateSectors();
    [[nodiscard]] Sector& NearestSector(Vec2 point) const;
    void PlaceStartingBuildings(Sector& start);
    void PlaceKontor(const GridField& startPoint);
    void PlaceBuilding(const Sector& sector, const GameEntityData* building);
    /// Builds on the spot; without one the player is paid the building's price instead.
    void BuildOrPayOut(GridField* spot, const GameEntityData* building);
    void GenerateCamps(const Sector& boss);
    /// From 0 next to the starting area to 1 at the boss.
    [[nodiscard]] float ProgressTowardsBoss(const Sector& sector) const;
    void GenerateTrees();
    void FillMilitia();

    /// Set only while `GenerateMap` runs.
    rz::Island* Island = nullptr;
};

}  // namespace rz
