#include "economy/population/PopulationConsumption.h"

#include <cstddef>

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
    CurrentRingIndex = (CurrentRingIndex + 1) % TIMELINE_SECONDS;
    float& slot = SatisfactionTimeline[static_cast<std::size_t>(CurrentRingIndex)];
    const float supplied = Supply(CurrentConsumedAmount() * times);
    // The sum is taken afresh in slot order, so a slot that keeps its value keeps the sum as it was.
    if (supplied == slot && Shortcuts::Enabled) return;
    slot = supplied;
    SumTimeline();
}

/// Covers the need from the remainder and with whole units from the storage, and returns the share covered.
float PopulationConsumption::Supply(Rational need) {
    Rational atHand = ConsumeRemainder;
    if (atHand < need) {
        int taken = 0;
        Island->Storage->PayPossible(Data->ConsumedResource, (need - atHand).Ceiling(), taken, /*applyThreshold=*/true);
        atHand += taken;
    }
    if (atHand < need) {
        ConsumeRemainder = Rational::zero;
        return static_cast<float>(atHand / need);
    }
    ConsumeRemainder = atHand - need;
    return 1;
}

/// Always from scratch and in slot order: a running total would drift, and differ after a load.
void PopulationConsumption::SumTimeline() {
    float sum = 0;
    for (const float supply : SatisfactionTimeline) sum += supply;
    _Satisfaction = sum / TIMELINE_SECONDS;
    _CurrentSatisfaction = Rational(RoundToInt(_Satisfaction * 100), 100);
}

void PopulationConsumption::WriteAsJson(JsonWriter& writer) const {
    // A timeline left out loads as it was created, which for a good that starts fulfilled is not all zeros.
    if (Data->StartFulfilled || AnyNotDefault(SatisfactionTimeline)) {
        WriteArray(writer, "SatisfactionTimeline", SatisfactionTimeline);
    }
    WritePropertyNameAndValue(writer, "CurrentRingIndex", CurrentRingIndex);
    WritePropertyNameAndValue(writer, "ConsumeRemainder", ConsumeRemainder);
}

void PopulationConsumption::LoadFromJson(const JsonValue& json) {
    if (json.Has("SatisfactionTimeline")) PopulateArray(json, "SatisfactionTimeline", SatisfactionTimeline);
    CurrentRingIndex = Helper::WrapIndex(RequiredValue<int>(json, "CurrentRingIndex"), TIMELINE_SECONDS);
    ConsumeRemainder = RequiredValue<Rational>(json, "ConsumeRemainder").Max(0);
    SumTimeline();
}

}  // namespace rz
