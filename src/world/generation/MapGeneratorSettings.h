#pragma once

#include "core/content/EnumRegion.h"
#include "core/content/EnumSpecialIslandType.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFertility.h"
#include "foundation/collections/HashSet.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "platform/base/Geometry.h"
#include "platform/system/RandomGenerator.h"

namespace rz {

class GameEntityData;

/// Everything from which one island is generated: the same record always gives the same island. The island keeps and
/// saves it, because its region, size and decoration are read from here for the rest of its life.
class MapGeneratorSettings final : public IJsonSerializableObject {
public:
    static constexpr int STARTING_ISLAND_SIZE = 22;
    /// Of starting islands and special islands.
    static constexpr int STARTING_SECTOR_SIZE = 3;

    RandomState MapGenerationRandomState;
    /// Installed whenever the island is drawn, so that its decoration never changes.
    RandomState MapRenderingRandomState;
    EnumRegion Region = EnumRegion::Normal;
    Vec2i MapSize{STARTING_ISLAND_SIZE, STARTING_ISLAND_SIZE};
    /// How far from the edge of the grid the ragged coast reaches.
    float WaterBorderSize = 2.2f;
    int MountainCount = 1;
    /// The steps by which each mountain grows.
    int MountainSize = 6;
    int RiverCount = 2;
    /// A river has at most one field more than this.
    int RiverSize = 7;
    int FertilityTypeCount = 1;
    /// Chosen first; chance fills the remaining places.
    HashSet<EnumFertility> FertilityPool{EnumFertility::Apples};
    /// Deposit fields beyond one for each type.
    int DepositExtraCount = 0;
    int DepositTypeCount = 1;
    /// Chosen first; chance fills the remaining places.
    HashSet<EnumDeposit> DepositPool{EnumDeposit::Copper};
    /// The island size that decides which orcs and bosses camp here.
    int EnemyMapSize = 12;
    /// The side of the square blocks from which sectors are cut.
    int SectorSize = 4;
    int SectorMinimumUnlockedFields = 60;
    /// The unit budget of a camp next to the starting area.
    int SectorMinimumUnitStrength = 2;
    /// The unit budget of the boss camp.
    int SectorMaximumUnitStrength = 40;
    /// The goods of the forests are paid into the storage instead of growing on the island.
    bool ClearForests = false;
    /// The sectors at the top left and the bottom right start conquered.
    bool UnlockCorners = false;
    bool SquareIsland = false;
    /// The upgrades that the starting Kontor and garrison already have.
    int KontorLevel = 0;
    EnumSpecialIslandType SpecialIslandType = EnumSpecialIslandType::None;

    /// Every constructor seeds fresh random states, without touching the global generator.
    MapGeneratorSettings();
    /// The first island of a region, as the custodians and the challenge in force shape it.
    explicit MapGeneratorSettings(EnumRegion region);
    explicit MapGeneratorSettings(EnumSpecialIslandType specialIslandType);
    /// A square island to be discovered, with everything at the value that costs no cartography.
    explicit MapGeneratorSettings(int size);
    /// A copy; with `randomize` it describes another island of the same kind.
    MapGeneratorSettings(const MapGeneratorSettings& other, bool randomize);

    /// Makes the seeds of the following records depend on the clock alone, as at the start of a run.
    static void RestartSeeds();

    /// Derives the sizes of mountains, rivers and enemies from the mountain count and the map size.
    void PostProcessSizes();
    /// `PostProcessSizes`, then sector size and camp strengths. Once only: it enlarges the sectors of a wide island.
    void PostProcess();

    [[nodiscard]] const GameEntityData* Kontor() const;
    [[nodiscard]] const GameEntityData* Garrison() const;

    /// The fields that the chosen deposit type at this position gets.
    [[nodiscard]] int DepositSpots(int typeIndex) const;
    /// The mountain faces that the deposits need, counting each type left to chance as one that is mined.
    [[nodiscard]] int NeededMountainSpots() const;
    [[nodiscard]] int MaximumProbableMountainSpots() const;
    [[nodiscard]] int ProbableMountainSpots() const;
    [[nodiscard]] bool MayBeTooSmallIsland() const;
    [[nodiscard]] bool MayBeTooFewMountains() const;

    /// The mountain count that costs no cartography.
    [[nodiscard]] int MountainBaseValue() const { return MapSize.x / 2 - 5; }
    [[nodiscard]] int MaxMountainCount() const { return MapSize.x / 2 * 2 - 10; }
    /// The river count that costs no cartography.
    [[nodiscard]] int RiverBaseValue() const { return (MapSize.x - 2) / 4 - 2; }
    [[nodiscard]] int TotalFertilityTypeCount() const { return FertilityTypeCount; }

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
