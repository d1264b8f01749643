/*
 * Writes an island's population figures into the nodes of the user interface, as a short summary
 * and as the full dialog. The dialog is nested: the population lists its tiers, a tier fills
 * sections for its basic needs, luxury needs and production, and a needs section lists goods
 * followed by effects. The figures are read from the tiers on each update and not kept here.
 * Filling a tier also has an effect beyond the display, since it reports the achievement statistic
 * of a fully satisfied tier.
 */
#include "economy/population/Population.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/content/PopulationTierData.h"
#include "core/islands/EnumFieldFlag.h"
#include "core/islands/Island.h"
#include "core/resources/EnumResource.h"
#include "economy/population/PopulationManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/text/CompositeFormat.h"
#include "foundation/text/DisplayText.h"
#include "foundation/translation/Trans.h"
#include "meta/achievements/EnumStat.h"
#include "meta/achievements/SteamAchievementsManager.h"
#include "military/units/EnumUnit.h"
#include "military/units/UnitData.h"
#include "platform/base/Enum.h"
#include "ui/icons/SpriteMappingManager.h"

namespace rz {
namespace {

// A tier without a statistic of its own yields none, and the caller then tracks nothing.
std::optional<EnumStat> SatisfiedStatOf(EnumPopulation tier) {
    switch (tier) {
        case EnumPopulation::Homesteaders: return EnumStat::population_satisfied_homesteaders;
        case EnumPopulation::Colonists: return EnumStat::population_satisfied_colonists;
        case EnumPopulation::Townsmen: return EnumStat::population_satisfied_townsmen;
        case EnumPopulation::Merchants: return EnumStat::population_satisfied_merchants;
        case EnumPopulation::Rovodazer: return EnumStat::population_satisfied_rovodazer;
        default: return std::nullopt;
    }
}

void UpdateProduction(LiveBindingNode& node, EnumResource tax, Rational perSecond) {
    // Times 3600, from seconds to an hour, while the amount is still an exact fraction: 1/1200 a
    // second becomes exactly 3 before the conversion to float.
    node.UpdateString(Helper::FloatToRateString(static_cast<float>(perSecond * 60 * 60)), "Amount");
    if (node.IfUpdateBool(EnumResourceExtensions::IsUnitProxy(tax), "IsUnit")) {
        node.UpdateObject(EnumUnitExtension::Data(EnumResourceExtensions::ToUnit(tax)));
    } else {
        node.UpdateSprite(EnumResourceExtensions::Icon(tax), "Icon");
    }
}

}  // namespace

// The choice between rate and percentage lies in the `PopulationManager`, so it holds for the
// goods of all tiers at once. The bar shows the satisfaction either way.
void PopulationConsumption::UpdateLiveBindings(LiveBindingNode& node) {
    const std::string text =
        PopulationManager::Instance()->ShowConsumptionRate()
            ? FormatText("{0:n1}{1}", ConsumptionRate(), Trans::Translate("Strings", "Population/ConsumptionRate"))
            : Helper::Percentage(Satisfaction());
    node.UpdateSprite(EnumResourceExtensions::Icon(Data->ConsumedResource), "Icon")
        .UpdateString(text, "Text")
        .UpdateFloat(Satisfaction(), "FillProgress");
}

void PopulationTier::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateObject(Data)
        .UpdateInt(CurrentPopulation, "CurrentPopulation")
        .UpdateInt(MaxPopulation(), "MaxPopulation")
        .UpdateString(HasPopulation() ? fmt::format("{}/{}", CurrentPopulation, MaxPopulation()) : "-",
                      "PopulationText");
    // A tier without inhabitants ends here: its needs and production are not written, and its
    // statistic is not tracked.
    if (!node.IfUpdateBool(HasPopulation(), "HasPopulation")) return;

    const auto updateNeeds = [this](LiveBindingNode& section, PopulationNeeds& needs, std::string_view key,
                                    Rational met) {
        UpdateConsumptionLiveBindings(needs, section.T("Needs"));
        section.UpdateString(Trans::TranslateFormat("Strings", key, Helper::Percentage(met)), "Info");
    };
    updateNeeds(node.T("BasicNeeds"), BasicNeeds, "Population/BasicNeedSatisfaction", CurrentBasicNeedsSatisfaction());
    updateNeeds(node.T("LuxuryNeeds"), LuxuryNeeds, "Population/LuxuryNeedSatisfaction",
                CurrentLuxuryNeedsSatisfaction());
    UpdateProduction(node.T("Production"), Data->ProducedResource, CurrentProductionAmount());

    const std::optional<EnumStat> stat = SatisfiedStatOf(Data->Population);
    // Tracked as part of filling the node, so the statistic advances only when this method runs,
    // and only while both kinds of needs are satisfied.
    if (stat && AreBasicNeedsSatisfied() && AreLuxuryNeedsSatisfied()) {
        SteamAchievementsManager::TrackStat(*stat, CurrentPopulation);
    }
}

void PopulationTier::UpdateConsumptionLiveBindings(PopulationNeeds& needs, LiveBindingNode& node) {
    // One index runs over two lists, the goods first. With three goods and two effects there are
    // five rows, and index 3 is effect 0. The row callback captures `goods` and `needs` by
    // reference, so it must not be kept beyond this call.
    const int goods = needs.ConsumedResourceCount();
    node.UpdateProceduralList(
        goods + static_cast<int>(needs.Data->Effects.size()), [&](LiveBindingNode& row, int index) {
            // Set before the branch, so that rows of goods and of effects both switch the display.
            row.UpdateEvent([] { PopulationManager::Instance()->ToggleShowConsumptionRate(); }, "OnClick");
            if (!row.IfUpdateBool(index >= goods, "IsEffect")) {
                row.UpdateObject(needs.ConsumedResources[static_cast<std::size_t>(index)]);
                return;
            }
            const EnumFieldFlag flag = needs.Data->Effects[static_cast<std::size_t>(index - goods)].Flag;
            // The second number becomes a denominator below and must not be zero;
            // `PopulationTier::UpdateLiveBindings` comes here only for a tier that has
            // inhabitants.
            const auto [reached, houses] = EffectSatisfaction(flag);
            row.UpdateSprite(SpriteMappingManager::Instance()->FieldFlagToIcon(flag, Island->Region()), "Icon")
                .UpdateString(fmt::format("{}/{}", reached, houses), "Text")
                .UpdateFloat(static_cast<float>(Rational(reached, houses)), "FillProgress");
        });
}

void Population::SyncStatsToUI(LiveBindingNode& node) const {
    UIHelper::UpdateMultiIcon(node.T("SatisfactionLevel"),
                              {.TextIcon = EnumSatistfactionLevelHelper::Icon(SatisfactionLevel())});
    node.UpdateInt(TotalPopulation, "TotalPopulation");
}

void Population::UpdateLiveBindings(LiveBindingNode& node) {
    // Worked out once for all rows, as `NextTier` walks the whole tier list.
    const std::optional<EnumPopulation> next = NextTier();
    const auto updateRow = [next](LiveBindingNode& row, PopulationTier* tier) {
        row.UpdateObject(tier);
        const EnumPopulation population = tier->Data->Population;
        // Hints go to empty tiers up to the next one. With the second tier the highest inhabited,
        // the third gets the unlock hint, an empty first tier the one for not being present, and a
        // fourth none. Once the last tier is inhabited there is no next, and every empty tier
        // counts as within reach.
        const bool isWithinReach = !next || *next >= population;
        if (!row.IfUpdateBool(!tier->HasPopulation() && isWithinReach, "ShowHowToGetHint")) return;
        // An absent `next` equals no tier, so the key is then the one for a tier not present.
        const std::string key =
            fmt::format("Population/{}/{}", next == population ? "HintUnlock" : "HintNotPresent", EnumName(population));
        row.UpdateString(Trans::Translate("Strings", key), "HowToGetHint");
    };
    node.UpdateList(PopulationTiers, updateRow, "Tiers");
}

}  // namespace rz
