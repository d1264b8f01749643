#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/clock/Shortcuts.h"
#include "foundation/Rational.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class Island;
class JsonValue;
class JsonWriter;
class LiveBindingNode;
class ResourceStorageItem;
struct PopulationConsumptionData;

/// One good that a tier consumes on one island, with a memory of how well it was supplied in the last minute. What a
/// second reads of it lies in its first cache line.
class alignas(64) PopulationConsumption final : public IJsonSerializableObject, public ILiveBindingObject {
    // What a second reads and writes comes first, and the minute's slots, one of them a second, last.

    /// Each second's consumption leaves it over the amount's denominator, and reduces it only when it is asked for.
    Rational Remainder = Rational::zero;
    /// What `NeedTimes` inhabitants need in a second at the remembered amount, as a top over `NeedDenominator`, the
    /// amount's; the largest number where it could come near the limits of a word. Worked out again when either
    /// changes.
    mutable std::int64_t NeedTop = 0;
    mutable std::int64_t NeedDenominator = 0;
    mutable int NeedTimes = -1;
    /// The slot written last.
    int CurrentRingIndex = 0;
    int LastConsumptionTimes = 0;
    /// How many slots hold 1 and how many 0.
    std::uint8_t FullSlots = 0;
    std::uint8_t EmptySlots = 0;
    bool IsRemainderReduced = true;
    /// Whether the last second found the good run short, with nothing left over, every slot empty and none in the
    /// island's storage: until the storage has some to give, its seconds only move its slot on.
    bool IsShortAtRest = false;

public:
    static constexpr int TIMELINE_SECONDS = 60;

    PopulationConsumption(rz::Island* island, const PopulationConsumptionData* data);

    rz::Island* Island;
    const PopulationConsumptionData* Data;

private:
    /// The island storage's slot of the good, which holds while the island's population does: the storage has all
    /// its slots before the population is made. Null where it has none.
    const ResourceStorageItem* IslandSlot = nullptr;

public:
    /// Taken from the storage but not yet used up.
    Rational ConsumeRemainder() const {
        if (const int pending = Pending(); pending > 0) {
            return {Remainder.Numerator - (IsShortAtRest ? 0 : pending * NeedTop), Remainder.Denominator};
        }
        return IsRemainderReduced ? Remainder : Remainder.Reduce();
    }
    void SetConsumeRemainder(Rational remainder) {
        Remainder = remainder;
        IsRemainderReduced = true;
    }

    /// One second of consumption by that many inhabitants.
    void Consume(int times);
    /// The same at the difficulty's consumption modifier, which the caller has read. Most seconds the remainder, kept
    /// over the amount's denominator, covers the need of as many inhabitants as the second before, at the same
    /// amount: that takes one subtraction. A good that runs short has nothing left over, and as long as the storage
    /// holds none of it to give, the second supplies nothing and leaves the remainder as it was.
    ///
    /// `isModifierAsBefore` tells that the good's last second ran at this modifier too, which leaves the amount as
    /// it was remembered then: unless it was worked out again since, for a different one, which forgets the need.
    ///
    /// Returns for how many seconds after this one, at the same modifier and for as many inhabitants, the remainder
    /// alone is known to cover the need, every slot holding all; at most `MOST_COVERED_SECONDS`. A good short at rest
    /// returns that most: its seconds stay as this one as long as the island's storage has none of it to give, which
    /// its needs ask each second.
    int Consume(int times, const Rational& modifier, bool isModifierAsBefore = false) {
        LastConsumptionTimes = times;
        IsShortAtRest = false;
        // The index stays within the ring, so it wraps without a division.
        if (++CurrentRingIndex >= TIMELINE_SECONDS) CurrentRingIndex = 0;
        const bool isNeedKnown = Shortcuts::Enabled && times == NeedTimes && times >= 0 &&
                                 Remainder.Denominator == NeedDenominator &&
                                 (isModifierAsBefore || IsAmountRememberedFor(modifier));
        if (isNeedKnown && Remainder.Numerator >= NeedTop && Remainder.Numerator < LARGE_TOP) {
            Remainder.Numerator -= NeedTop;
            IsRemainderReduced = false;
            // Where every slot holds all, the slot need not be read to know that it keeps its value.
            if (FullSlots != TIMELINE_SECONDS) {
                Record(1);
                return 0;
            }
            if (NeedTop <= 0) return NeedTop == 0 ? MOST_COVERED_SECONDS : 0;
            return static_cast<int>(std::min<std::int64_t>(Remainder.Numerator / NeedTop, MOST_COVERED_SECONDS));
        }
        if (isNeedKnown && Remainder.Numerator == 0 && NeedTop > 0 && NeedTop < UNKNOWN_TOP && !IsAnyToGive()) {
            IsRemainderReduced = false;
            if (EmptySlots != TIMELINE_SECONDS) {
                Record(0);
                return 0;
            }
            IsShortAtRest = true;
            return MOST_COVERED_SECONDS;
        }
        Record(Supplied(times));
        return 0;
    }

    /// The mean supply of the last minute, from 0 to 1.
    float Satisfaction() const { return _Satisfaction; }
    /// The same in whole hundredths.
    Rational CurrentSatisfaction() const { return _CurrentSatisfaction; }
    /// Both per inhabitant and second.
    Rational CurrentConsumedAmount() const;
    Rational CurrentProductionAmount() const;
    /// Goods per minute.
    float ConsumptionRate() const;

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    friend class PopulationNeeds;

    /// Tops over one denominator stay below these.
    static constexpr std::int64_t SMALL_TOP = std::int64_t{1} << 30;
    static constexpr std::int64_t LARGE_TOP = std::int64_t{1} << 60;
    /// `NeedTop` where the need is not held as a top.
    static constexpr std::int64_t UNKNOWN_TOP = std::numeric_limits<std::int64_t>::max();

    /// Whether the island's storage holds any of the good beyond what it keeps back.
    [[nodiscard]] bool IsAnyToGive() const;

    /// Writes the second's share into its slot.
    void Record(float supplied);
    float Supply(Rational need);
    /// The share of this second's need that is covered, taking what is missing from the storage.
    float Supplied(int times);
    std::optional<float> SupplyOverOneDenominator(Rational amount, int times);
    float SupplyInTops(std::int64_t need, std::int64_t atHand, std::int64_t denominator);
    void SumTimeline();
    void CountSlots();

    /// The most seconds a needs' goods are taken to be covered for at once.
    static constexpr int MOST_COVERED_SECONDS = 1 << 20;
    /// Books that many seconds that `Consume` found covered, or short at rest, all at once.
    void BookCoveredSeconds(int seconds) {
        CurrentRingIndex = (CurrentRingIndex + seconds) % TIMELINE_SECONDS;
        if (!IsShortAtRest) Remainder.Numerator -= seconds * NeedTop;
        IsRemainderReduced = false;
    }
    /// The seconds of its needs that are not booked yet.
    [[nodiscard]] int Pending() const { return PendingSeconds ? *PendingSeconds : 0; }

    [[nodiscard]] bool IsAmountRememberedFor(const Rational& modifier) const {
        return RemembersConsumedAmount && modifier.Numerator == RememberedModifier.Numerator &&
               modifier.Denominator == RememberedModifier.Denominator;
    }

    /// The amount per inhabitant for the difficulty's modifier it was worked out for.
    mutable Rational RememberedModifier = Rational::zero;
    mutable Rational RememberedConsumedAmount = Rational::zero;
    mutable bool RemembersConsumedAmount = false;
    float _Satisfaction = 0;
    /// `CurrentSatisfaction` is these hundredths, reduced.
    int SatisfactionHundredths = 0;
    Rational _CurrentSatisfaction = Rational::zero;
    /// Counted up at each change of `CurrentSatisfaction`, for the needs that hold the good.
    std::uint32_t* SatisfactionChanges = nullptr;
    /// Those of the needs that hold the good.
    const int* PendingSeconds = nullptr;
    std::array<float, TIMELINE_SECONDS> SatisfactionTimeline{};
};

}  // namespace rz
