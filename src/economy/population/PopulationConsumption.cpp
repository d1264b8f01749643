#include "economy/population/PopulationConsumption.h"

#include <cstddef>
#include <cstdint>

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
    SatisfactionTimeline.fill(data->StartFulfilled ? 1.0f : 0.0f);
    SumTimeline();
}

Rational PopulationConsumption::CurrentConsumedAmount() const {
    const Rational modifier = DifficultyManager::Settings()->ConsumptionModifier;
    const bool isRemembered = RemembersConsumedAmount && modifier.Numerator == RememberedModifier.Numerator &&
                              modifier.Denominator == RememberedModifier.Denominator;
    if (!isRemembered || !Shortcuts::Enabled) {
        RememberedConsumedAmount = Data->ConsumedAmount * modifier;
        RememberedModifier = modifier;
        RemembersConsumedAmount = true;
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
    LastConsumptionTimes = times;
    // The index stays within the ring, so it wraps without a division.
    if (++CurrentRingIndex >= TIMELINE_SECONDS) CurrentRingIndex = 0;
    float& slot = SatisfactionTimeline[static_cast<std::size_t>(CurrentRingIndex)];
    const Rational amount = CurrentConsumedAmount();
    const std::optional<float> overOneDenominator = SupplyOverOneDenominator(amount, times);
    const float supplied = overOneDenominator ? *overOneDenominator : Supply(amount * times);
    // The sum is taken afresh in slot order, so a slot that keeps its value keeps the sum as it was.
    if (supplied == slot && Shortcuts::Enabled) return;
    slot = supplied;
    SumTimeline();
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
    constexpr std::int64_t SMALL = std::int64_t{1} << 30;
    constexpr std::int64_t LARGE = std::int64_t{1} << 60;
    if (!Shortcuts::Enabled || amount.Numerator <= -SMALL || amount.Numerator >= SMALL || times < 0) {
        return std::nullopt;
    }
    // Tops over `denominator`: what is at hand and what is needed. Neither reaches 2^61, nor does what is taken.
    std::int64_t denominator = amount.Denominator;
    std::int64_t need = amount.Numerator * times;
    std::int64_t atHand = Remainder.Numerator;
    if (Remainder.Denominator == denominator && denominator > 0 && denominator <= SMALL) {
        if (atHand <= -LARGE || atHand >= LARGE) return std::nullopt;
    } else {
        denominator = Rational::CommonDenominator(amount.Denominator, Remainder.Denominator, SMALL);
        if (denominator == 0) return std::nullopt;
        Rational needed;
        needed.Numerator = need;
        needed.Denominator = amount.Denominator;
        const std::optional<std::int64_t> needTop = needed.NumeratorOver(denominator, LARGE);
        const std::optional<std::int64_t> atHandTop = Remainder.NumeratorOver(denominator, LARGE);
        if (!needTop || !atHandTop) return std::nullopt;
        need = *needTop;
        atHand = *atHandTop;
    }
    if (atHand < need) {
        const std::int64_t missing = need - atHand;
        const auto units = static_cast<int>(missing / denominator + (missing % denominator > 0 ? 1 : 0));
        int taken = 0;
        Island->Storage->PayPossible(Data->ConsumedResource, units, taken, /*applyThreshold=*/true);
        atHand += taken * denominator;
    }
    if (atHand < need) {
        SetConsumeRemainder(Rational::zero);
        // Over the same denominator, the share is the quotient of the tops.
        if (atHand >= 0 && need > 0) return static_cast<float>(Rational(atHand, need));
        return static_cast<float>(Rational(atHand, denominator) / Rational(need, denominator));
    }
    Remainder.Numerator = atHand - need;
    Remainder.Denominator = denominator;
    IsRemainderReduced = false;
    return 1;
}

/// Always from scratch and in slot order: a running total would drift, and differ after a load.
void PopulationConsumption::SumTimeline() {
    float sum = 0;
    for (const float supply : SatisfactionTimeline) sum += supply;
    _Satisfaction = sum / TIMELINE_SECONDS;
    const Rational before = _CurrentSatisfaction;
    _CurrentSatisfaction = Rational(RoundToInt(_Satisfaction * 100), 100);
    const bool isChanged =
        before.Numerator != _CurrentSatisfaction.Numerator || before.Denominator != _CurrentSatisfaction.Denominator;
    if (isChanged && SatisfactionChanges) ++*SatisfactionChanges;
}

void PopulationConsumption::WriteAsJson(JsonWriter& writer) const {
    // A timeline left out loads as it was created, which for a good that starts fulfilled is not all zeros.
    if (Data->StartFulfilled || AnyNotDefault(SatisfactionTimeline)) {
        WriteArray(writer, "SatisfactionTimeline", SatisfactionTimeline);
    }
    WritePropertyNameAndValue(writer, "CurrentRingIndex", CurrentRingIndex);
    WritePropertyNameAndValue(writer, "ConsumeRemainder", ConsumeRemainder());
}

void PopulationConsumption::LoadFromJson(const JsonValue& json) {
    if (json.Has("SatisfactionTimeline")) PopulateArray(json, "SatisfactionTimeline", SatisfactionTimeline);
    CurrentRingIndex = Helper::WrapIndex(RequiredValue<int>(json, "CurrentRingIndex"), TIMELINE_SECONDS);
    SetConsumeRemainder(RequiredValue<Rational>(json, "ConsumeRemainder").Max(0));
    SumTimeline();
}

}  // namespace rz
