/*
 * Derives the effect, the price and the present feasibility of a research from its authored record
 * and the progress that `ResearchManager` holds. The record itself never changes, so the answers
 * can differ from one call to the next. `Researchable` joins payment and prerequisite, and
 * `UpdateLiveBindings` shows the outcome along with the split of the cost.
 */
#include "core/content/ResearchData.h"

#include <algorithm>

#include "core/content/Reskin.h"
#include "economy/research/ResearchManager.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/translation/Trans.h"
#include "platform/base/Numbers.h"
#include "ui/icons/SpriteMappingManager.h"

namespace rz {
namespace {

/// Doubled for every completion of a repeatable research.
constexpr std::int64_t REPEAT_SURCHARGE = 25;
/// The cost has long stopped at the largest integer by then.
constexpr int MAX_DOUBLINGS = 32;

}  // namespace

// Grows linearly: a repeatable research with a base of 5 is worth 15 after three completions, and
// 5 both before and after the first. The product is formed in 64 bits, so it cannot overflow
// before it is clamped.
int ResearchData::Value() const {
    if (!IsInfinite()) return BaseValue;
    return Saturate(std::int64_t{BaseValue} * std::max(1, ResearchManager::Instance()->ResearchedTimes(Key)));
}

// Only the surcharge doubles, not the base. With a base of 100 the completions cost 100, 150, 200
// and 300. The cap on the shift matters, as shifting a 64-bit value by 64 or more is undefined.
int ResearchData::Cost() const {
    const int times = IsInfinite() ? ResearchManager::Instance()->ResearchedTimes(Key) : 0;
    return times > 0 ? Saturate(BaseCost + (REPEAT_SURCHARGE << std::min(times, MAX_DOUBLINGS))) : BaseCost;
}

bool ResearchData::RequirementsMet() const {
    return Requires == EnumResearch::None || ResearchManager::Instance()->IsResearched(Requires);
}

ResearchPayment ResearchData::CanPay() const {
    return ResearchManager::Instance()->CanPay(this);
}

// `NeedsHigherTiers` stays false while the prerequisite is missing, even if the payment would draw
// on higher tiers.
ResearchChance ResearchData::Researchable() const {
    const ResearchPayment payment = CanPay();
    const bool isResearchable = payment.IsPayable && RequirementsMet();
    return {isResearchable, isResearchable && payment.FromHigherTiers > 0};
}

const Sprite* ResearchData::Icon() const {
    return Reskinned(HumanIcon, OrcIcon);
}

const Sprite* ResearchData::ModifierIcon() const {
    return Reskinned(HumanModifierIcon, OrcModifierIcon);
}

std::string ResearchData::DisplayName(std::string_view languageCode) const {
    return Trans::Translate("Research", EnumName(Key), languageCode);
}

// Passes `BaseValue`, not `Value()`, so the text of a repeatable research does not grow with its
// completions.
std::string ResearchData::Description(std::string_view languageCode) const {
    return Trans::TranslateFormatWithLanguage("Research", EnumName(Key) + "Description", BaseValue, languageCode);
}

void ResearchData::UpdateLiveBindings(LiveBindingNode& node) const {
    node.UpdateString(DisplayName(), "Name").UpdateString(Description(), "Description");
    UIHelper::UpdateMultiIcon(node, {.Icon = IsBuilding ? nullptr : Icon(),
                                     .BuildingIcon = IsBuilding ? Icon() : nullptr,
                                     .ModifierIcon = ModifierIcon()});

    if (!node.IfUpdateBool(RequirementsMet(), "RequirementsMet")) {
        // `Requires` cannot be `None` here, because `RequirementsMet` is true for it.
        const std::string required = EnumResearchExtensions::Data(Requires)->DisplayName();
        node.UpdateString(Trans::TranslateFormat("Strings", "Research/RequiresResearch", required), "RequirementsText");
    }

    const ResearchChance chance = Researchable();
    if (node.IfUpdateBool(chance.NeedsHigherTiers && !ResearchManager::Instance()->IsCompleted(Key), "HintText")) {
        node.UpdateString(Trans::Translate("Strings", "Research/ConsumesHigherCreativity"), "HintText");
    }
    node.UpdateBool(chance.IsResearchable, "Researchable");

    // Asked for again because `ResearchChance` tells whether higher tiers are needed, but not for
    // how much. A cost of 300 with 80 from higher tiers shows as 220 and 80.
    const int fromHigherTiers = CanPay().FromHigherTiers;
    const Sprite* currency = IsInfinite() ? SpriteMappingManager::Instance()->InfiniteCreativity
                                          : EnumPopulationExtensions::Icon(Population);
    node.T("Cost", "0")
        .UpdateBool(true)
        .UpdateBool(!IsInfinite(), "WeaponIcon")
        .UpdateSprite(currency, "Icon")
        .UpdateInt(Cost() - fromHigherTiers, "Amount");
    node.T("Cost", "1").UpdateBool(fromHigherTiers > 0).UpdateInt(fromHigherTiers, "Amount");
}

}  // namespace rz
