#pragma once

#include <string>
#include <vector>

#include "core/islands/EnumFieldFlag.h"
#include "core/resources/EnumResource.h"
#include "foundation/Rational.h"
#include "meta/addons/EnumAddOn.h"
#include "platform/base/Color.h"

namespace rz {

class LiveBindingNode;

/// A good that a tier consumes. The rates are per inhabitant and second.
struct PopulationConsumptionData {
    /// Counts as supplied while a house is new.
    bool StartFulfilled = false;
    EnumResource ConsumedResource = EnumResource::None;
    Rational ConsumedAmount = Rational::zero;
    Rational ProductionAmount = Rational::zero;
};

/// A service that a tier wants on the field of each house.
struct PopulationEffectData {
    EnumFieldFlag Flag = EnumFieldFlag::DrinkingWater;
    Rational ProductionAmount = Rational::zero;
};

/// A group of needs.
struct PopulationWantsData {
    std::vector<PopulationConsumptionData> ConsumedResources;
    std::vector<PopulationEffectData> Effects;
};

/// The authored record of one tier of inhabitants.
class PopulationTierData {
public:
    EnumPopulation Population = EnumPopulation::Homesteaders;
    const PopulationTierData* FollowingPopulation = nullptr;
    int Tier = 1;
    int PopulationPerHouse = 10;

    const Sprite* HumanIcon = nullptr;
    const Sprite* OrcIcon = nullptr;
    const Sprite* GenericBuildingIcon = nullptr;
    Color InhabitantShirtColor{0, 0, 0, 0};

    /// The content pack without which the tier does not exist.
    EnumAddOn UnlocksWithDLC = EnumAddOn::None;
    /// Its buildings are offered from the start.
    bool UnlockedByDefault = false;
    std::vector<EnumResource> UsedMaterials;
    EnumResource ProducedCreativity = EnumResource::CreativityHomesteaders;
    /// The tax. A unit proxy here makes the houses recruit.
    EnumResource ProducedResource = EnumResource::Coin;
    EnumResource ProducedPalaceProgress = EnumResource::None;
    PopulationWantsData BasicNeeds;
    PopulationWantsData LuxuryNeeds;

    [[nodiscard]] bool Available() const;
    /// Whether the tier has had inhabitants in this playthrough.
    [[nodiscard]] bool Reached() const;
    [[nodiscard]] bool HasFollowingTier() const { return FollowingPopulation != nullptr; }
    /// `PopulationPerHouse`, unless a challenge says otherwise.
    [[nodiscard]] int MaxPopulationPerHouse() const;

    [[nodiscard]] const Sprite* Icon() const;
    [[nodiscard]] std::string DisplayName() const;
    void UpdateLiveBindings(LiveBindingNode& node) const;
};

}  // namespace rz
