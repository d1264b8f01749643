/*
 * Books the gains and payments of a storage slot into a ring of 36 periods and turns that ring
 * into a timeline or JSON. `Track` updates `Current`, the period in which `historyTick` lies; once
 * a later period has begun, `MoveToPresent` first stores it in `Points` and clears the periods
 * passed since. Whole-ring readers go through `Filled`, because `Points[historyIndex]` may be
 * stale. `historyIndex` must stay the period number of `historyTick` modulo 36, so the two have to
 * advance together.
 */
#include "core/resources/BalanceHistory.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "core/clock/GameTimeManager.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/math/TimeUnits.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

constexpr int TICKS_PER_PERIOD =
    GameTimeManager::TICKS_PER_SECOND * SECONDS_PER_MINUTE * BalanceHistory::HISTORY_RESOLUTION_PER_MINUTE;

/// A save holds the ring as three arrays.
struct Series {
    JsonName Key;
    int BalanceHistory::Point::*Part;
};
constexpr std::array<Series, 3> SERIES{{{"BalanceHistory", &BalanceHistory::Point::Balance},
                                        {"IncomingHistory", &BalanceHistory::Point::Incoming},
                                        {"OutgoingHistory", &BalanceHistory::Point::Outgoing}}};

/// False if an array has the wrong length.
bool ReadSeries(const JsonValue& json, BalanceHistory::Ring& ring) {
    // An absent series counts as zeros, because `WriteAsJson` leaves out a series that has no
    // other value.
    ring.fill({});
    for (const auto& [key, part] : SERIES) {
        if (!json.Has(key.Text())) continue;
        const std::vector<int> values = DeserializeArray(json, key.Text());
        if (values.size() != ring.size()) return false;
        for (size_t i = 0; i < ring.size(); ++i) ring[i].*part = values[i];
    }
    return true;
}

}  // namespace

BalanceHistory::BalanceHistory()
    : historyTick(GameTimeManager::CurrentTick), historyIndex(MappedGameMinute() % HISTORY_RESOLUTION) {}

int BalanceHistory::MappedGameMinute() {
    return GameTimeManager::CurrentTick / TICKS_PER_PERIOD;
}

int BalanceHistory::CurrentHistoryMinute() const {
    return historyTick / TICKS_PER_PERIOD;
}

void BalanceHistory::Track(int amount, int balanceAfter) {
    if (const int gap = HistoryPointsSinceLastUpdate(); gap > 0) MoveToPresent(gap);

    Current.Balance = balanceAfter;
    int& flow = amount > 0 ? Current.Incoming : Current.Outgoing;
    // The sum is formed in 64 bits, so a total beyond the range of int is clamped instead of
    // overflowing first.
    flow = Saturate(std::int64_t{flow} + amount);
    historyTick = GameTimeManager::CurrentTick;
}

void BalanceHistory::MoveToPresent(int gap) {
    // The balance is a level and carries over into idle periods, while the flows start again from
    // zero.
    const Point idle{Current.Balance, 0, 0};
    const int presentIndex = MappedGameMinute() % HISTORY_RESOLUTION;
    Points[historyIndex] = Current;
    // After a full turn every old period is out of reach, but the loop below would clear too few:
    // with a gap of 40 it takes just 4 steps.
    if (gap >= HISTORY_RESOLUTION) Points.fill(idle);
    while (historyIndex != presentIndex) {
        historyIndex = (historyIndex + 1) % HISTORY_RESOLUTION;
        Points[historyIndex] = idle;
    }
    Current = idle;
}

BalanceHistory::Ring BalanceHistory::Filled() const {
    Ring ring = Points;
    ring[historyIndex] = Current;
    return ring;
}

BalanceHistory::Ring BalanceHistory::Timeline(int balance) const {
    const int gap = std::max(0, HistoryPointsSinceLastUpdate());
    const Ring points = Filled();
    Ring timeline;
    timeline.fill({IsHistoryOutdated() ? balance : Latest().Balance, 0, 0});
    // The slot after `historyIndex` is the oldest, and a gap drops that many periods from the
    // front. With `historyIndex` 5 and a gap of 2, `timeline[0]` takes slot 8, `timeline[33]`
    // takes slot 5, and the last two entries keep the idle fill.
    for (int i = 0; i < HISTORY_RESOLUTION - gap; ++i)
        timeline[i] = points[(i + gap + historyIndex + 1) % HISTORY_RESOLUTION];
    return timeline;
}

bool BalanceHistory::HasFlows() const {
    return std::ranges::any_of(Filled(), [](Point point) { return point.Incoming != 0 || point.Outgoing != 0; });
}

void BalanceHistory::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "historyIndex", historyIndex);
    WritePropertyNameAndValue(writer, "historyTick", historyTick);
    writer.WritePropertyName("BalanceHistories");
    writer.WriteStartObject();
    const Ring points = Filled();
    for (const Series& series : SERIES) {
        if (std::ranges::all_of(
                points, [](int value) { return value == 0; }, series.Part))
            continue;
        writer.WritePropertyName(series.Key);
        std::array<int, HISTORY_RESOLUTION> values{};
        std::ranges::transform(points, values.begin(), series.Part);
        writer.WriteIntegers(values);
    }
    writer.WriteEndObject();
}

void BalanceHistory::LoadFromJson(const JsonValue& json, int balance) {
    historyIndex = std::max(0, AsValue(json, "historyIndex", 0)) % HISTORY_RESOLUTION;
    // A tick ahead of the clock would give a negative gap, and `Track` would not move on until the
    // clock caught up. The clock must therefore be restored before this runs.
    historyTick = std::min(AsValue(json, "historyTick", 0), GameTimeManager::CurrentTick);
    // `ReadSeries` can fail with part of the ring already filled, so the flat fill overwrites all
    // of it.
    if (!json.Has("BalanceHistories") || !ReadSeries(AsObject(json, "BalanceHistories"), Points))
        Points.fill({balance, 0, 0});
    Current = Points[historyIndex];
}

}  // namespace rz
