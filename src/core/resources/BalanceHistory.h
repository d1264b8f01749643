#pragma once

#include <array>

namespace rz {

class JsonValue;
class JsonWriter;

/// The last six hours of one slot of an island storage, in periods of ten game minutes. The ring moves on only when
/// something is booked, so an idle slot costs nothing.
class BalanceHistory {
public:
    static constexpr int HISTORY_RESOLUTION_PER_MINUTE = 10;
    static constexpr int HISTORY_RESOLUTION = 36;

    struct Point {
        /// After the period's latest booking.
        int Balance = 0;
        int Incoming = 0;
        /// Zero or negative.
        int Outgoing = 0;

        friend bool operator==(Point, Point) = default;
    };
    using Ring = std::array<Point, HISTORY_RESOLUTION>;

    /// Starts at the current tick.
    BalanceHistory();

    void Track(int amount, int balanceAfter);

    /// The periods up to the present one, oldest first, for a slot that now holds `balance`.
    [[nodiscard]] Ring Timeline(int balance) const;
    /// The period of the latest booking.
    [[nodiscard]] const Point& Latest() const { return Current; }
    /// Whether the latest booking lies further back than the ring reaches.
    [[nodiscard]] bool IsHistoryOutdated() const { return HistoryPointsSinceLastUpdate() > HISTORY_RESOLUTION; }
    [[nodiscard]] bool HasFlows() const;

    void WriteAsJson(JsonWriter& writer) const;
    /// A history that is missing or has the wrong length starts flat at `balance`.
    void LoadFromJson(const JsonValue& json, int balance);

private:
    static int MappedGameMinute();
    [[nodiscard]] int CurrentHistoryMinute() const;
    [[nodiscard]] int HistoryPointsSinceLastUpdate() const { return MappedGameMinute() - CurrentHistoryMinute(); }
    void MoveToPresent(int gap);
    /// The ring with the period of the latest booking in its place.
    [[nodiscard]] Ring Filled() const;

    /// What a booking touches comes first, within sixteen bytes: the period of the latest booking is kept here, and
    /// its place in the ring is written only when the ring moves on.
    int historyTick;
    Point Current{};
    int historyIndex = 0;
    Ring Points{};
};

}  // namespace rz
