#include "economy/population/PopulationNeeds.h"

#include "core/clock/Shortcuts.h"
#include "core/content/PopulationTierData.h"
#include "foundation/json/JsonMembers.h"

namespace rz {

PopulationNeeds::PopulationNeeds(Island* island, const PopulationWantsData* data) : Data(data) {
    for (const PopulationConsumptionData& good : data->ConsumedResources) ConsumedResources.emplace_back(island, &good);
    for (PopulationConsumption& good : ConsumedResources) good.SatisfactionChanges = &SatisfactionChanges;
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
    return Shortcuts::Enabled && RememberedChanges == SatisfactionChanges;
}

void PopulationNeeds::Remember() const {
    Rational satisfaction = Rational::zero;
    Rational production = Rational::zero;
    for (const PopulationConsumption& good : ConsumedResources) {
        satisfaction += good.CurrentSatisfaction();
        production += good.CurrentProductionAmount();
    }
    RememberedResourceSatisfaction = satisfaction / ConsumedResourceCount();
    RememberedProductionAmount = production;
    RememberedChanges = SatisfactionChanges;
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
