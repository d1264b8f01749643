/*
 * Keeps the current and highest head count of each tier and turns every change in them into
 * statistics, tutorial steps and achievements. Whether a tier counts as unlocked hangs on its
 * highest count, so it stays unlocked when its inhabitants leave. A timer started on creation
 * calls `OnExecute`, which lets the registered consumers use up their goods in tier order and then
 * starts the timer again. A save holds the highest counts and the timer, but not the current
 * counts.
 */
#include "economy/population/PopulationManager.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "core/clock/GameTimeManager.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/save/SavegameManager.h"
#include "economy/population/Population.h"
#include "economy/population/PopulationTier.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/collections/CountDictionary.h"
#include "foundation/collections/ListEdits.h"
#include "foundation/json/JsonCollections.h"
#include "foundation/json/JsonMembers.h"
#include "meta/achievements/EnumAchievement.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "meta/statistics/GameStatistics.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/base/Enum.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"

namespace rz {
namespace {

constexpr std::string_view CONSUMPTION_RATE_PREFERENCE = "Population.ShowConsumptionRate";
constexpr int CHEATED_POPULATION = 10000;

// Empty for a tier without an achievement, which the caller then skips.
std::optional<EnumAchievement> AchievementFor(EnumPopulation tier) {
    switch (tier) {
        case EnumPopulation::Homesteaders: return EnumAchievement::population_homesteaders_1;
        case EnumPopulation::Colonists: return EnumAchievement::population_colonists_1;
        case EnumPopulation::Townsmen: return EnumAchievement::population_townsmen_1;
        case EnumPopulation::Merchants: return EnumAchievement::population_merchants_1;
        case EnumPopulation::Rovodazer: return EnumAchievement::population_rovodazer_1;
        default: return std::nullopt;
    }
}

/// The tier on each island that has it; nothing for a tier that builds no palace.
std::vector<const PopulationTier*> PalaceBuilders(EnumPopulation population) {
    std::vector<const PopulationTier*> tiers;
    for (const Island* island : IslandManager::Instance()->Islands) {
        const PopulationTier* tier = island->Population->FindTier(population);
        if (tier && tier->Data->ProducedPalaceProgress != EnumResource::None) tiers.push_back(tier);
    }
    return tiers;
}

}  // namespace

void PopulationManager::OnCreate() {
    Singleton::OnCreate();
    ConsumptionTimer.OnExecute = [this] { OnExecute(); };
    ConsumptionTimer.Start();
    // Besides taking over the stored choice, this publishes it to the binding and writes it back,
    // so a stored value other than 1 becomes 0.
    SetShowConsumptionRate(Preferences::GetInt(CONSUMPTION_RATE_PREFERENCE) == 1);
}

void PopulationManager::OnStart() {
    LiveBindingManager::T("Population")
        .UpdateEvent([this] { ToggleShowConsumptionRate(); }, "OnToggleShowConsumptionRate");
}

void PopulationManager::SetShowConsumptionRate(bool value) {
    _ShowConsumptionRate = value;
    LiveBindingManager::T("Population").UpdateBool(value, "ShowConsumptionRate");
    Preferences::SetInt(CONSUMPTION_RATE_PREFERENCE, value ? 1 : 0);
}

PopulationTierData& PopulationManager::AddTierData(EnumPopulation tier) {
    // Both checks come before anything is stored, so a rejected tier leaves the table and the list
    // as they were.
    if (!IsDefined(tier) || !EnumPopulationExtensions::IsRealPopulation(tier)) {
        throw Error("{} is no population tier", EnumName(tier));
    }
    if (TierRecords[tier]) throw Error("The tier {} has two records", EnumName(tier));
    const auto record = std::make_shared<PopulationTierData>();
    record->Population = tier;
    TierRecords[tier] = record;
    // The list only borrows the record; the table's shared pointer keeps it alive. As the record
    // has its own place on the heap, growth of the list does not move it.
    PopulationTierDatas.push_back(record.get());
    return *record;
}

int PopulationManager::MaxTier() const {
    int highest = 0;
    for (const PopulationTierData* tier : PopulationTierDatas) {
        // Goes by the highest count, so a tier whose houses are all gone still counts.
        if (PopulationUnlocked(tier->Population)) highest = std::max(highest, tier->Tier);
    }
    return highest;
}

void PopulationManager::UpdateTotalPopulation(EnumPopulation population, int changedBy) {
    // Must be read before the loop below, which may lift the highest count from 0 and so unlock
    // the tier.
    const bool wasReached = PopulationUnlocked(population);
    for (const EnumPopulation key : {EnumPopulation::None, population}) {
        // A reset empties the counts before the old game's houses have signed off.
        TotalPopulationCount[key] = std::max(0, TotalPopulationCount[key] + changedBy);
        // Follows the new total and never falls: with a total of 40 and a highest of 50, a change
        // of 20 makes both 60, and a later change of -30 leaves 30 and 60.
        MaxPopulationCount[key] = std::max(MaxPopulationCount[key], TotalPopulationCount[key]);
    }
    // During a reset the counts still follow, but statistics, tutorial and achievements stay
    // untouched.
    if (SavegameManager::IsResetting) return;

    GameStatistics& statistics = *StatisticsManager::Current();
    statistics.CurrentPopulation.Set(population, TotalPopulation(population));
    statistics.MaximumPopulation.SetMax(population, MaxPopulation(population));
    if (!PopulationUnlocked(population)) return;

    if (!wasReached && !SavegameManager::IsLoadingGame) {
        TutorialManager::Instance()->ReachedPopulation(population);
        // The highest count can drop back to 0, as through `CheatReset`, and the tier be reached
        // again; the tick of the first time is kept.
        if (!statistics.ReachedPopulation.ContainsKey(population)) {
            statistics.ReachedPopulation.Add(population, GameTimeManager::CurrentTick);
        }
    }
    // Asked for at each change while the tier is unlocked, also during loading, and not only when
    // it is first reached.
    if (const auto achievement = AchievementFor(population)) SteamAchievementsManager::AwardAchievement(*achievement);
}

float PopulationManager::AverageSatisfaction(EnumPopulation population) const {
    float satisfied = 0;
    int inhabitants = 0;
    for (const PopulationTier* tier : PalaceBuilders(population)) {
        // Weighted by inhabitants: 30 at 1.0 and 10 at 0.5 give 35 / 40 = 0.875, where a plain
        // mean of the islands would give 0.75.
        satisfied +=
            static_cast<float>(tier->CurrentLuxuryNeedsSatisfaction()) * static_cast<float>(tier->CurrentPopulation);
        inhabitants += tier->CurrentPopulation;
    }
    return inhabitants > 0 ? satisfied / static_cast<float>(inhabitants) : 0;
}

float PopulationManager::TotalPopulationPalaceGain(EnumPopulation population) const {
    float gain = 0;
    for (const PopulationTier* tier : PalaceBuilders(population)) {
        gain += static_cast<float>(tier->CurrentPalaceProductionAmount());
    }
    return gain;
}

void PopulationManager::AddConsumer(PopulationTier* tier) {
    // The sort key is the tier's enum value, and `OnExecute` serves the consumers in this order.
    InsertSorted(Consumers, tier, [](const PopulationTier* consumer) { return consumer->Data->Population; });
}

void PopulationManager::RemoveConsumer(PopulationTier* tier) {
    // Does nothing for a tier that is not in the list, as after `Reset` has emptied it.
    std::erase(Consumers, tier);
}

void PopulationManager::OnExecute() {
    // A tier's `Consume` must not add or remove consumers, since that would invalidate the
    // iterators of this loop.
    for (PopulationTier* tier : Consumers) tier->Consume();
    ConsumptionTimer.Start();
}

void PopulationManager::Reset() {
    MaxPopulationCount.Clear();
    TotalPopulationCount.Clear();
    Consumers.clear();
    ConsumptionTimer.Reset();
}

void PopulationManager::Cheat() {
    Log::Info("Cheat Population activated!");
    // Only the highest counts change, not the totals. A tier first settled after this counts as
    // reached before, so `UpdateTotalPopulation` skips its tutorial step and tick.
    for (const EnumPopulation tier : EnumValues<EnumPopulation>()) MaxPopulationCount[tier] = CHEATED_POPULATION;
}

void PopulationManager::WriteAsJson(JsonWriter& writer) const {
    CountDictionary<EnumPopulation> records;
    for (const EnumPopulation tier : EnumValues<EnumPopulation>()) records.SetMax(tier, MaxPopulationCount[tier]);
    WriteCountDictionary(writer, "MaxPopulationCount", records);
    WritePropertyNameAndObject(writer, "ConsumptionTimer", ConsumptionTimer);
}

void PopulationManager::LoadFromJson(const JsonValue& json) {
    CountDictionary<EnumPopulation> records;
    DeserializeCountDictionary(json, "MaxPopulationCount", records);
    // Assigns every tier, so no highest count from before the load survives.
    for (const EnumPopulation tier : EnumValues<EnumPopulation>()) MaxPopulationCount[tier] = records[tier];
    TryPopulateObject(json, "ConsumptionTimer", ConsumptionTimer);
    // Comes after the timer's saved state is read, so that it starts from that state instead of a
    // fresh cooldown.
    ConsumptionTimer.Start(/*restartCooldown=*/false, CONSUME_COOLDOWN);
}

}  // namespace rz
