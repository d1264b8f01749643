#pragma once

#include <vector>

#include "foundation/Singleton.h"
#include "meta/statistics/EnumStatistic.h"
#include "meta/statistics/GameStatistics.h"
#include "platform/base/Geometry.h"
#include "platform/scene/Routine.h"

namespace rz {

/// Owns the statistics of the running playthrough and of the earlier ones in the slot.
class StatisticsManager final : public Singleton<StatisticsManager>,
                                public ILiveBindingObject,
                                public IJsonSerializableObject {
public:
    CountDictionary<EnumStatistic> LegacyStatistics;
    /// The most recent playthrough first.
    std::vector<GameStatistics> StatisticsHistory;
    GameStatistics CurrentStatistics;
    /// Authored: the panel that is on only while the picture is taken.
    SceneObject* ExportCanvas = nullptr;
    /// Authored: the size of the picture, in pixels.
    Vec2i ExportTexture;
    /// The index into the history that the dialog shows; -1 for the running playthrough.
    int SelectedStatistic = -1;

    /// The record of the running playthrough.
    [[nodiscard]] static GameStatistics* Current() { return &Instance()->CurrentStatistics; }
    /// The number of the running playthrough, from 1.
    [[nodiscard]] int Playthrough() const { return static_cast<int>(StatisticsHistory.size()) + 1; }
    /// The lowest difficulty of all playthroughs.
    [[nodiscard]] EnumDifficulty MinDifficulty() const;

    [[nodiscard]] int Value(EnumStatistic statistic) const { return LegacyStatistics[statistic]; }
    void Inc(EnumStatistic statistic, int step = 1) { LegacyStatistics.Inc(statistic, step); }
    void Dec(EnumStatistic statistic, int step = 1) { LegacyStatistics.Dec(statistic, step); }
    void Max(EnumStatistic statistic, int value) { Set(statistic, std::max(Value(statistic), value)); }
    void Set(EnumStatistic statistic, int value) { LegacyStatistics.Set(statistic, value); }

    /// Starts a fresh record. With `clearAll`, for a new slot, the history and the counters go as well.
    void Reset(bool clearAll);
    void OnNewGame();
    /// Moves the running record into the history.
    void OnAscend();

    [[nodiscard]] GameStatistics* ShownStatistics();
    void OnOpenDialog() { SelectedStatistic = -1; }
    /// Takes a picture of the shown statistics and hands it to the share sheet. Ignored while one is being taken.
    void ShareAsImage(bool showInEnglish);
    void UpdateLiveBindings(LiveBindingNode& node) override;
    /// Writes the table of all playthroughs.
    void UpdateRunStatistics(LiveBindingNode& node) const;

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    void StartRecord();
    Routine ShareAsImageAsync(bool showInEnglish);

    bool _IsSharing = false;
};

}  // namespace rz
