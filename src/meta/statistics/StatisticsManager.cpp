/*
 * Keeps the record of the running playthrough and a history of finished ones, newest first.
 * Ascending stamps the running record, copies it to the front of the history and starts a new one.
 * Numbers come from the length of the history, so the history must be up to date before a record
 * is started or rebuilt. A save without a current record gets one rebuilt from the running game.
 */
#include "meta/statistics/StatisticsManager.h"

#include "foundation/json/JsonExtensions.h"

namespace rz {

EnumDifficulty StatisticsManager::MinDifficulty() const {
    EnumDifficulty lowest = CurrentStatistics.Difficulty;
    // The history goes in as the former value: Custom gives way there, while Custom in the running
    // game stays to the end.
    for (const GameStatistics& record : StatisticsHistory)
        lowest = GameStatistics::MinDifficulty(record.Difficulty, lowest);
    return lowest;
}

void StatisticsManager::StartRecord() {
    CurrentStatistics = GameStatistics();
    CurrentStatistics.Playthrough = Playthrough();
}

void StatisticsManager::Reset(bool clearAll) {
    if (clearAll) {
        StatisticsHistory.clear();
        LegacyStatistics.Clear();
    }
    StartRecord();
}

void StatisticsManager::OnNewGame() {
    for (const EnumStatistic statistic : EnumValues<EnumStatistic>()) {
        if (!EnumStatisticMethods::IsPersistent(statistic)) LegacyStatistics.Remove(statistic);
    }
    CurrentStatistics.LoadFromCurrentGame();
}

void StatisticsManager::OnAscend() {
    CurrentStatistics.GameFinished = DateTime::Now();
    StatisticsHistory.insert(StatisticsHistory.begin(), CurrentStatistics);
    StartRecord();
}

GameStatistics* StatisticsManager::ShownStatistics() {
    // An index outside the history, such as -1, falls back to the running record.
    const bool isEarlier = SelectedStatistic >= 0 && SelectedStatistic < std::ssize(StatisticsHistory);
    return isEarlier ? &StatisticsHistory[static_cast<std::size_t>(SelectedStatistic)] : &CurrentStatistics;
}

void StatisticsManager::WriteAsJson(JsonWriter& writer) const {
    WriteCountDictionary(writer, "Statistics", LegacyStatistics);
    WritePropertyNameAndObject(writer, "CurrentStatistics", CurrentStatistics);
    WriteObjectList(writer, "StatisticsHistory", StatisticsHistory);
}

void StatisticsManager::LoadFromJson(const JsonValue& json) {
    DeserializeCountDictionary(json, "Statistics", LegacyStatistics);
    // The history comes first: a reconstructed record takes its number from it.
    StatisticsHistory.clear();
    if (json.Has("StatisticsHistory")) DeserializeObjectList(json, "StatisticsHistory", StatisticsHistory);
    if (!TryPopulateObject(json, "CurrentStatistics", CurrentStatistics)) CurrentStatistics.LoadFromCurrentGame();
}

}  // namespace rz
