#include "economy/population/PopulationNeeds.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/clock/Shortcuts.h"
#include "core/content/PopulationTierData.h"
#include "foundation/json/JsonMembers.h"
#include "meta/difficulty/DifficultyManager.h"

namespace rz {

PopulationNeeds::PopulationNeeds(Island* island, const PopulationWantsData* data) : Data(data) {
    for (const PopulationConsumptionData& good : data->ConsumedResources) ConsumedResources.emplace_back(island, &good);
    for (PopulationConsumption& good : ConsumedResources) {
        good.SatisfactionChanges = &SatisfactionChanges;
        good.PendingSeconds = &PendingSeconds;
    }
    Goods = ConsumedResources;

    constexpr std::int64_t LARGE = std::int64_t{1} << 40;
    std::int64_t denominator = 1;
    for (const PopulationConsumptionData& good : data->ConsumedResources) {
        denominator = Rational::CommonDenominator(denominator, good.ProductionAmount.Denominator, LARGE);
        if (denominator == 0) return;
    }
    for (const PopulationConsumptionData& good : data->ConsumedResources) {
        const std::optional<std::int64_t> top = good.ProductionAmount.NumeratorOver(denominator, LARGE);
        if (!top) {
            ProductionTops.clear();
            return;
        }
        ProductionTops.push_back(*top);
    }
    ProductionDenominator = denominator;
}

void PopulationNeeds::Consume(int populationCount) {
    // A copy, which the goods' bookings cannot touch, stays in registers over the loop.
    const Rational modifier = DifficultyManager::Settings()->ConsumptionModifier;
    // Each good's last second ran at the modifier of the needs' last second, and left the amount remembered for it.
    const bool isModifierAsBefore =
        LastModifier.Numerator == modifier.Numerator && LastModifier.Denominator == modifier.Denominator;
    if (isModifierAsBefore && populationCount == CoveredTimes && PendingSeconds < CoveredSeconds &&
        Shortcuts::Enabled && (ShortGoods == 0 || !IsAnyShortToGive())) {
        ++PendingSeconds;
        return;
    }
    if (!isModifierAsBefore) LastModifier = modifier;
    BookPendingSeconds();
    int covered = Shortcuts::Enabled ? PopulationConsumption::MOST_COVERED_SECONDS : 0;
    std::uint32_t shortGoods = 0;
    for (std::size_t index = 0; index < Goods.size(); ++index) {
        PopulationConsumption& good = Goods[index];
        const int goodCovered = good.Consume(populationCount, modifier, isModifierAsBefore);
        covered = std::min(covered, goodCovered);
        // A good short at rest says it is covered for the most seconds.
        if (goodCovered < PopulationConsumption::MOST_COVERED_SECONDS || !good.IsShortAtRest) [[likely]]
            continue;
        // One beyond those that a word marks would go unasked: its seconds are not counted.
        if (index < 32) {
            shortGoods |= std::uint32_t{1} << index;
        } else {
            covered = 0;
        }
    }
    CoveredSeconds = covered;
    CoveredTimes = populationCount;
    ShortGoods = shortGoods;
}

bool PopulationNeeds::IsAnyShortToGive() const {
    for (std::uint32_t goods = ShortGoods; goods != 0; goods &= goods - 1) {
        if (Goods[static_cast<std::size_t>(std::countr_zero(goods))].IsAnyToGive()) return true;
    }
    return false;
}

void PopulationNeeds::BookPendingSeconds() {
    if (PendingSeconds == 0) return;
    for (PopulationConsumption& good : Goods) good.BookCoveredSeconds(PendingSeconds);
    PendingSeconds = 0;
}

namespace {

/// The sum of the values that `valueOf` gives for the goods, added one by one.
template <class ValueOf>
Rational SumOneByOne(const std::vector<PopulationConsumption>& goods, ValueOf valueOf) {
    Rational sum = Rational::zero;
    for (const PopulationConsumption& good : goods) sum += valueOf(good);
    return sum;
}

/// The same, added over a common denominator and reduced once. While the denominator and the tops stay far below the
/// limits of a word, adding one by one holds every partial sum exactly, so the two give the same fraction.
template <class ValueOf>
Rational Sum(const std::vector<PopulationConsumption>& goods, ValueOf valueOf) {
    constexpr std::int64_t LARGE = std::int64_t{1} << 40;
    if (!Shortcuts::Enabled) return SumOneByOne(goods, valueOf);
    std::int64_t denominator = 1;
    std::int64_t top = 0;
    for (const PopulationConsumption& good : goods) {
        const Rational value = valueOf(good);
        const std::int64_t common = Rational::CommonDenominator(denominator, value.Denominator, LARGE);
        if (common == 0) return SumOneByOne(goods, valueOf);
        const std::optional<std::int64_t> valueTop = value.NumeratorOver(common, LARGE);
        const std::int64_t scale = common / denominator;
        if (!valueTop || top <= -LARGE / scale || top >= LARGE / scale) return SumOneByOne(goods, valueOf);
        top = top * scale + *valueTop;
        denominator = common;
    }
    return {top, denominator};
}

}  // namespace

void PopulationNeeds::Remember() const {
    RememberedChanges = SatisfactionChanges;
    // A good's satisfaction is whole hundredths, so the sums are of whole numbers, reduced once.
    constexpr int MOST_HUNDREDTHS = 1 << 16;
    std::int64_t hundredths = 0;
    std::int64_t production = 0;
    bool isSmall = Shortcuts::Enabled && ProductionDenominator > 0 && !ConsumedResources.empty();
    for (std::size_t index = 0; isSmall && index < ConsumedResources.size(); ++index) {
        const int good = ConsumedResources[index].SatisfactionHundredths;
        isSmall = good > -MOST_HUNDREDTHS && good < MOST_HUNDREDTHS;
        hundredths += good;
        production += good * ProductionTops[index];
    }
    if (isSmall) {
        RememberedResourceSatisfaction = Rational(hundredths, std::int64_t{100} * ConsumedResourceCount());
        RememberedProductionAmount = Rational(production, 100 * ProductionDenominator);
        return;
    }
    const Rational satisfaction =
        Sum(ConsumedResources, [](const PopulationConsumption& good) { return good.CurrentSatisfaction(); });
    RememberedResourceSatisfaction = satisfaction / ConsumedResourceCount();
    RememberedProductionAmount =
        Sum(ConsumedResources, [](const PopulationConsumption& good) { return good.CurrentProductionAmount(); });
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
    // The goods load as they were saved, with the seconds booked.
    PendingSeconds = 0;
    CoveredSeconds = 0;
    ShortGoods = 0;
    const JsonValue& saved = AsObject(json, "ConsumedResources");
    for (PopulationConsumption& good : ConsumedResources) {
        TryPopulateObject(saved, static_cast<int>(good.Data->ConsumedResource), good);
    }
}

}  // namespace rz
