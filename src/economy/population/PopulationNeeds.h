#pragma once

#include <vector>

#include "economy/population/PopulationConsumption.h"
#include "foundation/Rational.h"
#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class Island;
class JsonValue;
class JsonWriter;
struct PopulationWantsData;

/// The basic or the luxury needs of one tier on one island.
class PopulationNeeds final : public IJsonSerializableObject {
public:
    PopulationNeeds(Island* island, const PopulationWantsData* data);

    const PopulationWantsData* Data;
    std::vector<PopulationConsumption> ConsumedResources;

    void Consume(int populationCount);
    int ConsumedResourceCount() const { return static_cast<int>(ConsumedResources.size()); }
    /// The mean over the goods; 0 without any.
    Rational CurrentResourceSatisfaction() const;
    /// What the goods yield per inhabitant and second.
    Rational CurrentProductionAmount() const;

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    /// Both means follow from the goods' satisfactions alone, which stand still for most seconds.
    void Remember() const;
    [[nodiscard]] bool Remembers() const;

    mutable std::vector<Rational> RememberedSatisfactions;
    mutable Rational RememberedResourceSatisfaction = Rational::zero;
    mutable Rational RememberedProductionAmount = Rational::zero;
};

}  // namespace rz
