#include "economy/population/PopulationNeeds.h"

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
    Rational sum = Rational::zero;
    for (const PopulationConsumption& good : ConsumedResources) sum += good.CurrentSatisfaction();
    return sum / ConsumedResourceCount();
}

Rational PopulationNeeds::CurrentProductionAmount() const {
    Rational sum = Rational::zero;
    for (const PopulationConsumption& good : ConsumedResources) sum += good.CurrentProductionAmount();
    return sum;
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
