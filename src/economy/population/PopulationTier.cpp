#include "economy/population/PopulationTier.h"

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/islands/Island.h"
#include "core/resources/EnumResource.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/House.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonMembers.h"
#include "meta/statistics/GameStatistics.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/EnumUnit.h"
#include "military/units/UnitStorage.h"

namespace rz {
namespace {

/// Adds a second's production to the remainder and takes the whole units out of it.
int Accrue(Rational& remainder, Rational produced) {
    const Rational total = remainder + produced;
    remainder = total.Frac();
    return total.Trunc();
}

}  // namespace

PopulationTier::PopulationTier(rz::Island* island, const PopulationTierData* data)
    : Data(data), BasicNeeds(island, &data->BasicNeeds), LuxuryNeeds(island, &data->LuxuryNeeds), Island(island) {}

PopulationTier::~PopulationTier() {
    LeavePopulationClock();
}

int PopulationTier::MaxPopulation() const {
    return static_cast<int>(Houses.size()) * Data->MaxPopulationPerHouse();
}

std::pair<int, int> PopulationTier::EffectSatisfaction(EnumFieldFlag flag) const {
    const int reached = CountF(Houses, [flag](const House* house) { return house->EffectedBy(flag); });
    return {reached, static_cast<int>(Houses.size())};
}

Rational PopulationTier::CurrentEffectProductionAmount() const {
    Rational sum = Rational::zero;
    for (const PopulationEffectData& effect : Data->LuxuryNeeds.Effects) {
        int inhabitants = 0;
        for (const House* house : Houses) {
            if (house->EffectedBy(effect.Flag)) inhabitants += house->CurrentPopulation();
        }
        sum += effect.ProductionAmount * inhabitants;
    }
    return sum;
}

Rational PopulationTier::CurrentPalaceProductionAmount() const {
    return LuxuryNeeds.CurrentProductionAmount() * CurrentPopulation + CurrentEffectProductionAmount();
}

Rational PopulationTier::CurrentProductionAmount() const {
    return CurrentPalaceProductionAmount() * ResearchManager::Instance()->TaxBonus(Data);
}

void PopulationTier::Consume() {
    ConsumeBasicNeeds();
    ConsumeLuxuryNeeds();

    const Rational produced = CurrentPalaceProductionAmount();
    BookTax(Accrue(ProductionAmountRemainder, produced * ResearchManager::Instance()->TaxBonus(Data)));
    if (Data->ProducedPalaceProgress != EnumResource::None) {
        GlobalResourceManager::GlobalStorage.Transact(Data->ProducedPalaceProgress,
                                                      Accrue(PalaceProductionAmountRemainder, produced));
    }
}

void PopulationTier::ConsumeBasicNeeds() {
    BasicNeeds.Consume(CurrentPopulation);
    const Rational supply = BasicNeeds.CurrentResourceSatisfaction();
    Rational sum = Rational::zero;
    for (House* house : Houses) {
        house->ComputeMoving(supply, BasicNeeds.ConsumedResourceCount());
        sum += house->LastBasicNeedsSatisfaction;
    }
    CurrentBasicNeedsSatisfaction = sum / std::ssize(Houses);
}

void PopulationTier::ConsumeLuxuryNeeds() {
    LuxuryNeeds.Consume(CurrentPopulation);
    const Rational supply = LuxuryNeeds.CurrentResourceSatisfaction();
    Rational sum = Rational::zero;
    for (House* house : Houses) sum += house->LuxuryNeedsSatisfaction(supply, LuxuryNeeds.ConsumedResourceCount());
    CurrentLuxuryNeedsSatisfaction = sum / std::ssize(Houses);
}

void PopulationTier::BookTax(int amount) {
    if (amount == 0) return;
    GameStatistics& statistics = *StatisticsManager::Current();
    const EnumResource tax = Data->ProducedResource;
    if (EnumResourceExtensions::IsUnitProxy(tax)) {
        const EnumUnit unit = EnumResourceExtensions::ToUnit(tax);
        statistics.TrainedUnits.Inc(unit, std::min(amount, Island->Units->FreeSpace(unit)));
        Island->Units->Transact(unit, amount);
        return;
    }
    if (tax == EnumResource::Coin) statistics.GoldByPopulation += amount;
    if (tax == EnumResource::Favor) statistics.FavorByPopulation += amount;
    GlobalResourceManager::GlobalStorage.Transact(tax, amount);
}

void PopulationTier::AddHouse(House* house) {
    if (Houses.empty()) PopulationManager::Instance()->AddConsumer(this);
    Houses.push_back(house);
}

void PopulationTier::RemoveHouse(House* house) {
    std::erase(Houses, house);
    if (!Houses.empty()) return;
    CurrentBasicNeedsSatisfaction = Rational::zero;
    CurrentLuxuryNeedsSatisfaction = Rational::zero;
    LeavePopulationClock();
}

void PopulationTier::LeavePopulationClock() {
    if (PopulationManager* manager = PopulationManager::Instance()) manager->RemoveConsumer(this);
}

void PopulationTier::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndObject(writer, "BasicNeeds", BasicNeeds);
    WritePropertyNameAndObject(writer, "LuxuryNeeds", LuxuryNeeds);
    WritePropertyNameAndValue(writer, "ProductionAmountRemainder", ProductionAmountRemainder);
    WritePropertyNameAndValue(writer, "PalaceProductionAmountRemainder", PalaceProductionAmountRemainder);
}

void PopulationTier::LoadFromJson(const JsonValue& json) {
    TryPopulateObject(json, "BasicNeeds", BasicNeeds);
    TryPopulateObject(json, "LuxuryNeeds", LuxuryNeeds);
    ProductionAmountRemainder = AsRational(json, "ProductionAmountRemainder");
    PalaceProductionAmountRemainder = AsRational(json, "PalaceProductionAmountRemainder");
}

}  // namespace rz
