#include "economy/population/PopulationConsumption.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/clock/Shortcuts.h"
#include "core/content/PopulationTierData.h"
#include "core/islands/Island.h"
#include "core/resources/ResourceStorage.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonCollections.h"
#include "foundation/json/JsonMembers.h"
#include "foundation/math/Arithmetic.h"
#include "meta/difficulty/DifficultyManager.h"
#include "platform/base/Numbers.h"

namespace rz {
PopulationConsumption::PopulationConsumption(rz::Island* island, const PopulationConsumptionData* data)
    : Island(island), Data(data) {
    if (island && island->Storage) IslandSlot = island->Storage->GetResourceStorage(data->ConsumedResource);
    SatisfactionTimeline.fill(data->StartFulfilled ? 1.0f : 0.0f);
    CountSlots();
    SumTimeline();
}

Rational PopulationConsumption::CurrentConsumedAmount() const {
    const Rational modifier = DifficultyManager::Settings()->ConsumptionModifier;
    if (!IsAmountRememberedFor(modifier) || !Shortcuts::Enabled) {
        RememberedConsumedAmount = Data->ConsumedAmount * modifier;
        RememberedModifier = modifier;
        RemembersConsumedAmount = true;
        NeedTimes = -1;
    }
    return RememberedConsumedAmount;
}

Rational PopulationConsumption::CurrentProductionAmount() const {
    return CurrentSatisfaction() * Data->ProductionAmount;
}

float PopulationConsumption::ConsumptionRate() const {
    return static_cast<float>(LastConsumptionTimes * CurrentConsumedAmount()) * 60;
}

void PopulationConsumption::Consume(int times) {
    Consume(times, DifficultyManager::Settings()->ConsumptionModifier);
}

void PopulationConsumption::Record(float supplied) {
    float& slot = SatisfactionTimeline[static_cast<std::size_t>(CurrentRingIndex)];
    // The sum is taken afresh in slot order, so a slot that keeps its value keeps the sum as it was. Where every slot
    // holds all or nothing, as this second does, the slot need not be read for that.
    if (Shortcuts::Enabled) {
        if (supplied == 1 ? FullSlots == TIMELINE_SECONDS : supplied == 0 && EmptySlots == TIMELINE_SECONDS) return;
        if (supplied == slot) return;
    }
    FullSlots = static_cast<std::uint8_t>(FullSlots + (supplied == 1 ? 1 : 0) - (slot == 1 ? 1 : 0));
    EmptySlots = static_cast<std::uint8_t>(EmptySlots + (supplied == 0 ? 1 : 0) - (slot == 0 ? 1 : 0));
    slot = supplied;
    SumTimeline();
}

void PopulationConsumption::CountSlots() {
    FullSlots = static_cast<std::uint8_t>(std::ranges::count(SatisfactionTimeline, 1.0f));
    EmptySlots = static_cast<std::uint8_t>(std::ranges::count(SatisfactionTimeline, 0.0f));
}

float PopulationConsumption::Supplied(int times) {
    const Rational amount = CurrentConsumedAmount();
    if (!Shortcuts::Enabled) return Supply(amount * times);
    if (times != NeedTimes) {
        const bool fits = times >= 0 && amount.Numerator > -SMALL_TOP && amount.Numerator < SMALL_TOP &&
                          amount.Denominator > 0 && amount.Denominator <= SMALL_TOP;
        NeedTop = fits ? amount.Numerator * times : UNKNOWN_TOP;
        NeedDenominator = amount.Denominator;
        NeedTimes = times;
    }
    const bool fits = NeedTop != UNKNOWN_TOP;
    if (fits && Remainder.Denominator == amount.Denominator && Remainder.Numerator > -LARGE_TOP &&
        Remainder.Numerator < LARGE_TOP) {
        return SupplyInTops(NeedTop, Remainder.Numerator, amount.Denominator);
    }
    const std::optional<float> overOneDenominator = SupplyOverOneDenominator(amount, times);
    return overOneDenominator ? *overOneDenominator : Supply(amount * times);
}

/// Covers the need from the remainder and with whole units from the storage, and returns the share covered.
float PopulationConsumption::Supply(Rational need) {
    Rational atHand = ConsumeRemainder();
    if (atHand < need) {
        int taken = 0;
        Island->Storage->PayPossible(Data->ConsumedResource, (need - atHand).Ceiling(), taken, /*applyThreshold=*/true);
        atHand += taken;
    }
    if (atHand < need) {
        SetConsumeRemainder(Rational::zero);
        return static_cast<float>(atHand / need);
    }
    SetConsumeRemainder(atHand - need);
    return 1;
}

/// `Supply` in whole numbers over a denominator that the amount's and the remainder's divide, as the amount's does
/// once the good has been consumed at this amount: the same sums and comparisons, and the remainder left over the same
/// denominator, unreduced. None, before anything is taken, where the numbers could come near the limits of a word.
std::optional<float> PopulationConsumption::SupplyOverOneDenominator(Rational amount, int times) {
    if (!Shortcuts::Enabled || amount.Numerator <= -SMALL_TOP || amount.Numerator >= SMALL_TOP || times < 0) {
        return std::nullopt;
    }
    const std::int64_t denominator = Rational::CommonDenominator(amount.Denominator, Remainder.Denominator, SMALL_TOP);
    if (denominator == 0) return std::nullopt;
    Rational needed;
    needed.Numerator = amount.Numerator * times;
    needed.Denominator = amount.Denominator;
    const std::optional<std::int64_t> need = needed.NumeratorOver(denominator, LARGE_TOP);
    const std::optional<std::int64_t> atHand = Remainder.NumeratorOver(denominator, LARGE_TOP);
    if (!need || !atHand) return std::nullopt;
    const float supplied = SupplyInTops(*need, *atHand, denominator);
    // Back over the amount's denominator where the remainder allows, as after a shortage, so that the next seconds
    // take the short way again.
    const std::int64_t scale = denominator / amount.Denominator;
    if (scale > 1 && Remainder.Numerator % scale == 0) {
        Remainder.Numerator /= scale;
        Remainder.Denominator = amount.Denominator;
    }
    return supplied;
}

bool PopulationConsumption::IsAnyToGive() const {
    // The slot itself lies nearer than the island, its storage and the storage's table by good.
    if (IslandSlot) return IslandSlot->FreeBalance() > 0;
    return Island->Storage->FreeBalance(Data->ConsumedResource) > 0;
}

/// Tops over `denominator`: what is needed and what is at hand. Neither reaches 2^61, nor does what is taken.
float PopulationConsumption::SupplyInTops(std::int64_t need, std::int64_t atHand, std::int64_t denominator) {
    if (atHand < need) {
        const std::int64_t missing = need - atHand;
        const auto units = static_cast<int>(missing / denominator + (missing % denominator > 0 ? 1 : 0));
        // A good runs short for many seconds on end, and from a store that holds none of it nothing is taken. What
        // is paid is what the storage can give, as far as it is needed.
        ResourceStorage& storage = *Island->Storage;
        if (const int free = storage.FreeBalance(Data->ConsumedResource); free > 0) {
            const int taken = std::min(units, free);
            storage.Pay(Data->ConsumedResource, taken);
            atHand += taken * denominator;
        }
    }
    // Nothing is left over a shortage: a zero top over the same denominator, so that the next second finds it there.
    Remainder.Numerator = atHand < need ? 0 : atHand - need;
    Remainder.Denominator = denominator;
    IsRemainderReduced = false;
    if (atHand >= need) return 1;
    // Over the same denominator, the share is the quotient of the tops; where both are exact as floats, the division
    // rounds the same quotient as that of the reduced fraction.
    constexpr std::int64_t EXACT_IN_FLOAT = std::int64_t{1} << 24;
    if (atHand >= 0 && need > 0 && need <= EXACT_IN_FLOAT) return static_cast<float>(atHand) / static_cast<float>(need);
    if (atHand >= 0 && need > 0) return static_cast<float>(Rational(atHand, need));
    return static_cast<float>(Rational(atHand, denominator) / Rational(need, denominator));
}

namespace {

/// The hundredths from none to all, reduced once.
const std::array<Rational, 101> REDUCED_HUNDREDTHS = [] {
    std::array<Rational, 101> reduced;
    for (std::size_t hundredths = 0; hundredths < reduced.size(); ++hundredths) {
        reduced[hundredths] = Rational(static_cast<std::int64_t>(hundredths), 100);
    }
    return reduced;
}();

}  // namespace

/// Always from scratch and in slot order: a running total would drift, and differ after a load.
void PopulationConsumption::SumTimeline() {
    float sum = 0;
    if (FullSlots + EmptySlots == TIMELINE_SECONDS && Shortcuts::Enabled) {
        // Every partial sum of ones and zeros is a whole number that a float holds exactly, in any order.
        sum = static_cast<float>(FullSlots);
    } else {
        for (const float supply : SatisfactionTimeline) sum += supply;
    }
    _Satisfaction = sum / TIMELINE_SECONDS;
    const int hundredths = RoundToInt(_Satisfaction * 100);
    // The same hundredths reduce to the same fraction.
    if (hundredths == SatisfactionHundredths && Shortcuts::Enabled) return;
    const Rational before = _CurrentSatisfaction;
    SatisfactionHundredths = hundredths;
    const bool isTabled = hundredths >= 0 && hundredths <= 100 && Shortcuts::Enabled;
    _CurrentSatisfaction =
        isTabled ? REDUCED_HUNDREDTHS[static_cast<std::size_t>(hundredths)] : Rational(hundredths, 100);
    const bool isChanged =
        before.Numerator != _CurrentSatisfaction.Numerator || before.Denominator != _CurrentSatisfaction.Denominator;
    if (isChanged && SatisfactionChanges) ++*SatisfactionChanges;
}

void PopulationConsumption::WriteAsJson(JsonWriter& writer) const {
    // A timeline left out loads as it was created, which for a good that starts fulfilled is not all zeros.
    if (Data->StartFulfilled || AnyNotDefault(SatisfactionTimeline)) {
        WriteArray(writer, "SatisfactionTimeline", SatisfactionTimeline);
    }
    WritePropertyNameAndValue(writer, "CurrentRingIndex", (CurrentRingIndex + Pending()) % TIMELINE_SECONDS);
    WritePropertyNameAndValue(writer, "ConsumeRemainder", ConsumeRemainder());
}

void PopulationConsumption::LoadFromJson(const JsonValue& json) {
    if (json.Has("SatisfactionTimeline")) PopulateArray(json, "SatisfactionTimeline", SatisfactionTimeline);
    CountSlots();
    CurrentRingIndex = Helper::WrapIndex(RequiredValue<int>(json, "CurrentRingIndex"), TIMELINE_SECONDS);
    SetConsumeRemainder(RequiredValue<Rational>(json, "ConsumeRemainder").Max(0));
    SumTimeline();
}

}  // namespace rz
