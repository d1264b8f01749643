#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/content/EnumRegion.h"
#include "core/entities/GameTimeComponent.h"
#include "core/resources/ResourceItem.h"
#include "military/battle/BattleResult.h"
#include "military/units/UnitStorageItem.h"

namespace rz {

class Sector;

/// The orc camp on the centre field of a sector that the player has not taken yet.
///
/// Its timer is the siege clock. The battle is decided when the siege starts; the timer only says when the player may
/// collect the outcome.
class EnemyCamp final : public GameTimeComponent {
public:
    std::optional<int> GuardedSectorID;
    /// The stacks, front line first; a boss comes last whatever its place in the line.
    std::vector<UnitStorageItem> Units;
    /// Selects the camp's picture.
    int Tier = 1;
    /// The camp's worth at full strength: neither losses nor bribes lower it.
    int LootValue = 0;
    int BribedCount = 0;
    /// Present exactly while the camp is under siege.
    std::unique_ptr<rz::BattleResult> BattleResult;
    /// Meaningful only while the camp is under siege.
    bool IsBattleOver = false;

    EnemyCamp();

    [[nodiscard]] bool IsUnderSiege() const { return BattleResult != nullptr; }
    [[nodiscard]] bool HasBoss() const;
    [[nodiscard]] Sector* GuardedSector() const;
    /// The stacks that have units, in the order of the battle line.
    [[nodiscard]] std::vector<const UnitStorageItem*> BattleLine() const;

    /// What the battle preparation advertises: the loot of one unit of each stack.
    [[nodiscard]] int CarthographyLoot() const;
    [[nodiscard]] bool HasLoot() const;
    /// The factor that the besieging pillagers add to the loot.
    [[nodiscard]] float LootBonus() const;
    [[nodiscard]] int LootedAmount() const;
    [[nodiscard]] int LootedCoins() const;
    [[nodiscard]] std::vector<ResourceItem> Loot() const;
    void UpdateLootValue();
    /// Books the cartography that killed or bribed enemies give up, with the custodians' bonus.
    static void GainCartography(int amount);

    void StartSiege(rz::BattleResult battleResult);
    /// Ends a lost siege: the camp keeps its survivors.
    void EndSiege();
    /// Ends a siege and leaves the stacks as they were.
    void CleanSiege();
    /// What leaving the siege right now would cost.
    [[nodiscard]] Retreat ComputeRetreat() const;

    /// Takes the sector, pays the loot and destroys the camp.
    void Conquer();
    void CollectScrap();
    /// Pays units of one stack to leave, and returns whether that stack is gone. Bribing the last unit conquers the
    /// camp.
    bool Bribe(EnumUnit bribedUnit, int bribedCount);
    /// Bribes everyone and conquers the camp. The caller makes sure that the price can be paid.
    void BribeCamp();

    /// Draws the stacks from the unit budget `totalCount`.
    void GenerateUnits(EnumRegion region, int islandSize, int totalCount, bool withBoss);
    /// Adds the strongest boss that the island allows, if there is one.
    void AddBoss(EnumRegion region, int islandSize);
    /// Grows every stack but the bosses.
    void Reinforce(int increaseBy);
    /// The enemies that an island may hold, the weakest first.
    [[nodiscard]] static std::vector<const UnitData*> UnitsOnIsland(EnumRegion region, int islandSize);

    void UpdateIndicator();

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
    [[nodiscard]] bool HasState() const override { return true; }
    void UpdateBuildingSprite() override;
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;
    bool OnExecute() override;

private:
    [[nodiscard]] int HighestUnitTier() const;
    void CollectBribed(const UnitData& unit, int count);
    void RemoveEmptyStacks();
};

}  // namespace rz
