#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "economy/population/EnumSatistfactionLevel.h"
#include "economy/population/PopulationTier.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class House;
class Island;
class JsonValue;
class JsonWriter;
class LiveBindingNode;

/// The inhabitants of one island: one tier for each that its region offers.
class Population final : public IJsonSerializableObject, public ILiveBindingObject {
public:
    explicit Population(rz::Island* island);

    rz::Island* Island;
    /// In the region's order.
    std::vector<std::unique_ptr<PopulationTier>> PopulationTiers;
    std::vector<House*> Houses;
    int TotalPopulation = 0;

    /// Null for a tier that the region does not offer.
    PopulationTier* FindTier(EnumPopulation tier) const;
    /// `None` in a region where nobody can live.
    EnumPopulation FirstTier() const;
    EnumPopulation LastTier() const;
    /// The last tier that has inhabitants.
    std::optional<EnumPopulation> CurrentTier() const;
    /// The tier to strive for; none once the last is reached.
    std::optional<EnumPopulation> NextTier() const;
    int CurrentPopulation(EnumPopulation tier) const;
    /// That of the least satisfied tier.
    EnumSatistfactionLevel SatisfactionLevel() const;

    /// A house of a tier that the region does not offer stands empty: it is neither counted nor supplied.
    void AddHouse(House* house);
    void RemoveHouse(House* house);
    void UpdateCurrentPopulation(EnumPopulation population, int changedBy);

    /// The summary of the head-up display.
    void SyncStatsToUI(LiveBindingNode& node) const;
    /// The population dialog.
    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
