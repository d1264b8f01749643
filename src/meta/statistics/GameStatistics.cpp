/*
 * Saves and loads the counters of a playthrough and decides which difficulty it is credited with.
 * One function lists every saved member with its key. Writing and loading both run through it with
 * a different visitor, whose overloads pick the right conversion by the member's type. A new
 * member is added to that one list, and needs a new overload in both visitors only if its type is
 * new.
 */
#include "meta/statistics/GameStatistics.h"

#include <algorithm>

#include "foundation/json/JsonExtensions.h"
#include "meta/SavedEnums.h"

namespace rz {
namespace {

/// Collections that older saves lack.
constexpr bool OPTIONAL = true;

/// Hands every member to `visit`, in the saved order.
template <class Record, class Visit>
void VisitSavedMembers(Record& record, Visit visit) {
    // The strings are the keys in the save. A counter whose key was renamed would load as 0 from
    // an existing save, because the reader falls back to 0. Record is const when writing and
    // mutable when loading, which lets one list serve both.
    visit("GameStarted", record.GameStarted);
    visit("GameFinished", record.GameFinished);
    visit("IngameTicks", record.IngameTicks);
    visit("OfflineTicks", record.OfflineTicks);
    visit("PalaceOpenedTick", record.PalaceOpenedTick);
    visit("Playthrough", record.Playthrough);
    visit("Difficulty", record.Difficulty);
    visit("Custodians", record.Custodians);
    visit("Challenge", record.Challenge);
    visit("DiscoveredIslands", record.DiscoveredIslands);
    visit("IslandsHandedOver", record.IslandsHandedOver);
    visit("IslandsHandedOverForFavor", record.IslandsHandedOverForFavor);
    visit("LargestIslandStorage", record.LargestIslandStorage);
    visit("LargestGarrison", record.LargestGarrison);
    // Only the dictionary overloads take the third argument, so marking a member of another type
    // as optional does not compile.
    visit("GoodsByBuildings", record.GoodsByBuildings, OPTIONAL);
    visit("CartographyGained", record.CartographyGained);
    visit("FavorByPopulation", record.FavorByPopulation);
    visit("FavorByIslandHandover", record.FavorByIslandHandover);
    visit("FavorByBuildings", record.FavorByBuildings);
    visit("GoldByPopulation", record.GoldByPopulation);
    visit("GoldByLoot", record.GoldByLoot);
    visit("GoldByIslandHandover", record.GoldByIslandHandover);
    visit("GoldByBuilding", record.GoldByBuilding);
    visit("GoldByTrade", record.GoldByTrade);
    visit("BattleLostCount", record.BattleLostCount);
    visit("BattleWinCount", record.BattleWinCount);
    visit("DefeatedOrcs", record.DefeatedOrcs);
    visit("BribedOrcs", record.BribedOrcs);
    visit("TrainedUnits", record.TrainedUnits);
    visit("PurchasedUnits", record.PurchasedUnits);
    visit("LostUnits", record.LostUnits);
    visit("ResearchsCompleted", record.ResearchsCompleted);
    visit("InfiniteResearchHighestLevel", record.InfiniteResearchHighestLevel);
    visit("InfiniteResearchsDone", record.InfiniteResearchsDone);
    visit("ResearchWithHighestLevel", record.ResearchWithHighestLevel);
    visit("Creativity", record.Creativity);
    visit("UsedCreativityNormal", record.UsedCreativityNormal);
    visit("UsedCreativityHigher", record.UsedCreativityHigher);
    visit("UsedCreativityInfinite", record.UsedCreativityInfinite);
    visit("ReachedPopulation", record.ReachedPopulation, OPTIONAL);
    visit("CurrentPopulation", record.CurrentPopulation);
    visit("MaximumPopulation", record.MaximumPopulation);
    visit("ConstructedBuildings", record.ConstructedBuildings);
    visit("DemolishedBuildings", record.DemolishedBuildings);
    visit("RelocatedBuildings", record.RelocatedBuildings);
    visit("TreesPlanted", record.TreesPlanted);
    visit("TotalTaps", record.TotalTaps);
    visit("GoodsByTaps", record.GoodsByTaps);
    visit("AcceptedTrades", record.AcceptedTrades);
    visit("Ships", record.Ships);
    visit("ShipsOnRoute", record.ShipsOnRoute);
    visit("RouteSimpleCount", record.RouteSimpleCount);
    visit("RouteComplexCount", record.RouteComplexCount);
    visit("ShipsMoved", record.ShipsMoved);
    visit("ShipsMoveReversed", record.ShipsMoveReversed);
    visit("ShipsSinked", record.ShipsSinked);
}

// Has no overload for Tally, so such a member is written through its conversion to int.
struct MemberWriter {
    JsonWriter& Writer;

    void operator()(std::string_view name, int value) const { WritePropertyNameAndValue(Writer, name, value); }
    void operator()(std::string_view name, NamedEnum auto value) const {
        WritePropertyNameAndValue(Writer, name, value);
    }
    void operator()(std::string_view name, const HashSet<EnumCustodian>& set) const { WriteHashSet(Writer, name, set); }
    void operator()(std::string_view name, const std::optional<DateTime>& time) const {
        // An unset time leaves its key out, and the reader turns the missing key back into an
        // unset time.
        if (time) WritePropertyNameAndValue(Writer, name, *time);
    }
    // The flag matters only for loading. An optional collection is written even when it is empty,
    // so new saves always have the key.
    template <class K>
    void operator()(std::string_view name, const Dictionary<K, int>& counts, bool /*isOptional*/ = false) const {
        WriteDictionary(Writer, name, counts);
    }
};

// Overwrites the members in place. A check that fails midway leaves the earlier members already
// replaced.
struct MemberReader {
    const JsonValue& Json;

    void operator()(std::string_view name, int& value) const { value = AsValue(Json, name, 0); }
    // Needed besides the int overload, because an int reference cannot bind to a Tally.
    void operator()(std::string_view name, Tally& value) const { value = AsValue(Json, name, 0); }
    template <NamedEnum E>
    void operator()(std::string_view name, E& value) const {
        // Unlike the counters, an enum has no fallback value here, and a number that names no
        // member is rejected.
        value = AsValueCast<E>(Json, name);
        RequireDefined(value);
    }
    void operator()(std::string_view name, HashSet<EnumCustodian>& set) const {
        DeserializeHashSet(Json, name, set);
        RequireDefined(set);
    }
    void operator()(std::string_view name, std::optional<DateTime>& time) const {
        time = AsValue<std::optional<DateTime>>(Json, name);
    }
    template <class K>
    void operator()(std::string_view name, Dictionary<K, int>& counts, bool isOptional = false) const {
        // Returns without touching the dictionary, so it keeps what it held before loading:
        // nothing in a fresh record, the former counts in a used one.
        if (isOptional && !Json.Has(name)) return;
        DeserializeDictionary(Json, name, counts);
        // Checks the keys as well, so that a count cannot be filed under an undefined enum value.
        RequireDefined(counts);
    }
};

}  // namespace

// The easier of two presets wins, and a change to Custom always gives Custom. Hard then Medium
// gives Medium, and Medium then Hard stays Medium. A former Custom needs no case of its own: it
// has the highest value, 5, so std::min returns the new preset.
EnumDifficulty GameStatistics::MinDifficulty(EnumDifficulty formerDifficulty, EnumDifficulty newDifficulty) {
    return newDifficulty == EnumDifficulty::Custom ? newDifficulty : std::min(formerDifficulty, newDifficulty);
}

// Custom loses against any preset here, so it comes out only when both are Custom. Medium and
// Custom give Medium, Custom and Easy give Easy, Medium and VeryHard give VeryHard. Without the
// two checks std::max would return Custom, whose value is the highest.
EnumDifficulty GameStatistics::MaxDifficulty(EnumDifficulty formerDifficulty, EnumDifficulty newDifficulty) {
    if (newDifficulty == EnumDifficulty::Custom) return formerDifficulty;
    if (formerDifficulty == EnumDifficulty::Custom) return newDifficulty;
    return std::max(formerDifficulty, newDifficulty);
}

EnumDifficulty GameStatistics::DifficultyAfterChange(EnumDifficulty newDifficulty) const {
    return MinDifficulty(Difficulty, newDifficulty);
}

// Tells the dialog whether applying would alter the record. With Hard recorded, VeryHard gives
// false, while Medium and Custom give true.
bool GameStatistics::DifficultyWouldChange(EnumDifficulty newDifficulty) const {
    return DifficultyAfterChange(newDifficulty) != Difficulty;
}

void GameStatistics::WriteAsJson(JsonWriter& writer) const {
    VisitSavedMembers(*this, MemberWriter{writer});
}

void GameStatistics::LoadFromJson(const JsonValue& json) {
    // The record's own members are the targets, so pointers to the record stay valid across a
    // load.
    VisitSavedMembers(*this, MemberReader{json});
}

}  // namespace rz
