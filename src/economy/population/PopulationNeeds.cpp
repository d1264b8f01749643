#include "economy/population/PopulationNeeds.h"

#include "core/clock/Shortcuts.h"
#include "core/content/PopulationTierData.h"
#include "foundation/json/JsonMembers.h"

namespace rz {

PopulationNeeds::PopulationNeeds(Island* island, const PopulationWantsData* data) : Data(data) {
    for (const PopulationConsumptionData& good : data->ConsumedResources) ConsumedResources.emplace_back(island, &good);
}

void PopulationNeeds::Consume(int populationCount) {
    for (PopulationConsumption& good : ConsumedResources) good.Consume(populationCount);
}

Rational PopulationNeeds::CurrentResourceSatisfaction() const {
    if (!Remembers()) Remember();
    return RememberedResourceSatisfaction;
}

Rational PopulationNeeds::CurrentProductionAmount() const {
    if (!Remembers()) Remember();
    return RememberedProductionAmount;
}

bool PopulationNeeds::Remembers() const {
    if (!Shortcuts::Enabled || RememberedSatisfactions.size() != ConsumedResources.size()) return false;
    for (std::size_t index = 0; index < ConsumedResources.size(); ++index) {
        const Rational now = ConsumedResources[index].CurrentSatisfaction();
        const Rational then = RememberedSatisfactions[index];
        if (now.Numerator != then.Numerator || now.Denominator != then.Denominator) return false;
    }
    return true;
}

void PopulationNeeds::Remember() const {
    RememberedSatisfactions.clear();
    Rational satisfaction = Rational::zero;
    Rational production = Rational::zero;
    for (const PopulationConsumption& good : ConsumedResources) {
        RememberedSatisfactions.push_back(good.CurrentSatisfaction());
        satisfaction += good.CurrentSatisfaction();
        production += good.CurrentProductionAmount();
    }
    RememberedResourceSatisfaction = satisfaction / ConsumedResourceCount();
    RememberedProductionAmount = production;
}

void PopulationNeeds::WriteAsJson(JsonWriter& writer) const {
    writer.WritePropertyName("ConsumedResources");
    writer.WriteStartObject();
    for (const PopulationConsumption& good : ConsumedResources) {
        WritePropertyNameAndObject(writer, static_cast<int>(good.Data->ConsumedResource), good);
    }
    writer.WriteEndObject();
}

void PopulationNeeds::LoadFromJson(const JsonValue& json) {
    const JsonValue& saved = AsObject(json, "ConsumedResources");
    for (PopulationConsumption& good : ConsumedResources) {
        TryPopulateObject(saved, static_cast<int>(good.Data->ConsumedResource), good);
    }
}

}  // namespace rz
