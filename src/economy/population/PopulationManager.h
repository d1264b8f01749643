#pragma once

#include <memory>
#include <vector>

#include "core/clock/GameTimer.h"
#include "core/content/EnumPopulation.h"
#include "core/content/PopulationTierData.h"
#include "economy/population/TierTable.h"
#include "foundation/Singleton.h"
#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class JsonValue;
class JsonWriter;
class PopulationTier;

/// Counts the inhabitants of all islands, remembers the most each tier ever had, and runs the one-second clock by
/// which they consume.
class PopulationManager final : public Singleton<PopulationManager>, public IJsonSerializableObject {
public:
    static constexpr int CONSUME_COOLDOWN = 1;

    /// Every tier record; filled through `AddTierData`.
    std::vector<const PopulationTierData*> PopulationTierDatas;
    /// The tiers that have houses. Lower tiers come first, so they are served first when goods are scarce.
    std::vector<PopulationTier*> Consumers;
    GameTimer ConsumptionTimer{CONSUME_COOLDOWN};

    /// Takes in a blank record for a tier that has none yet, and returns it for filling. Records never move.
    PopulationTierData& AddTierData(EnumPopulation tier);
    /// Null for a tier without a record.
    const PopulationTierData* GetPopulationTierData(EnumPopulation tier) const { return TierRecords[tier].get(); }

    /// Over all islands. `None` stands for all tiers together.
    int TotalPopulation(EnumPopulation population = EnumPopulation::None) const {
        return TotalPopulationCount[population];
    }
    /// The most there ever were in this playthrough.
    int MaxPopulation(EnumPopulation population = EnumPopulation::None) const { return MaxPopulationCount[population]; }
    bool PopulationUnlocked(EnumPopulation population) const { return MaxPopulation(population) > 0; }
    /// The highest rank among the tiers reached; 0 before the first house.
    int MaxTier() const;
    void UpdateTotalPopulation(EnumPopulation population, int changedBy);

    /// The luxury satisfaction of the tier's average inhabitant; 0 for a tier that builds no palace.
    float AverageSatisfaction(EnumPopulation population) const;
    /// Palace progress per second.
    float TotalPopulationPalaceGain(EnumPopulation population) const;

    void AddConsumer(PopulationTier* tier);
    void RemoveConsumer(PopulationTier* tier);
    void OnExecute();

    /// Whether the needs rows show goods per minute instead of satisfaction.
    bool ShowConsumptionRate() const { return _ShowConsumptionRate; }
    void SetShowConsumptionRate(bool value);
    void ToggleShowConsumptionRate() { SetShowConsumptionRate(!_ShowConsumptionRate); }

    void Reset();
    /// For the developer panel: unlocks, and locks again, whatever depends on the population records.
    void Cheat();
    void CheatReset() { MaxPopulationCount.Clear(); }

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    TierTable<std::shared_ptr<const PopulationTierData>> TierRecords;
    TierTable<int> TotalPopulationCount;
    TierTable<int> MaxPopulationCount;
    bool _ShowConsumptionRate = false;
};

}  // namespace rz
