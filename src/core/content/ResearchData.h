#pragma once

#include <string>
#include <string_view>

#include "core/content/EnumResearch.h"
#include "core/content/EnumResearchCategory.h"
#include "foundation/collections/ListWithDictionaryItem.h"

namespace rz {

class LiveBindingNode;

/// Whether the creativity in store pays for a research.
struct ResearchPayment {
    bool IsPayable = false;
    /// The part of the cost that has to come from the creativity of higher tiers.
    int FromHigherTiers = 0;
    /// How much of the cost is there, from 0 to 1.
    float Share = 0;
};

/// Whether a research can be done now.
struct ResearchChance {
    bool IsResearchable = false;
    /// It can, but only by spending the creativity of higher tiers.
    bool NeedsHigherTiers = false;
};

/// The authored record of one research.
class ResearchData final : public ListWithDictionaryItemAsset<EnumResearch> {
public:
    /// Its tree; `Infinite` for the repeatable ones.
    EnumPopulation Population = EnumPopulation::None;
    EnumResearchCategory Category = EnumResearchCategory::None;
    EnumResearch Requires = EnumResearch::None;
    const Sprite* HumanIcon = nullptr;
    const Sprite* HumanModifierIcon = nullptr;
    const Sprite* OrcIcon = nullptr;
    const Sprite* OrcModifierIcon = nullptr;
    /// It unlocks a building, whose picture it shows.
    bool IsBuilding = false;
    int BaseValue = 0;
    int BaseCost = 0;

    [[nodiscard]] EnumResearch Identifier() const { return Key; }
    [[nodiscard]] bool IsInfinite() const { return Population == EnumPopulation::Infinite; }
    /// The size of the effect, over all completions of a repeatable research.
    [[nodiscard]] int Value() const;
    /// The price of the next completion. A repeatable research's doubles until it reaches the largest integer.
    [[nodiscard]] int Cost() const;
    [[nodiscard]] bool RequirementsMet() const;
    [[nodiscard]] ResearchPayment CanPay() const;
    [[nodiscard]] ResearchChance Researchable() const;

    [[nodiscard]] const Sprite* Icon() const;
    [[nodiscard]] const Sprite* ModifierIcon() const;
    [[nodiscard]] std::string DisplayName(std::string_view languageCode = {}) const;
    [[nodiscard]] std::string Description(std::string_view languageCode = {}) const;
    void UpdateLiveBindings(LiveBindingNode& node) const;
};

}  // namespace rz
