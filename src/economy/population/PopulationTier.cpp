#include "economy/population/PopulationTier.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/clock/Shortcuts.h"
#include "core/content/PopulationTierData.h"
#include "core/islands/Island.h"
#include "core/resources/EnumResource.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/House.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/RationalRemainder.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/json/JsonMembers.h"
#include "meta/statistics/GameStatistics.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/EnumUnit.h"
#include "military/units/UnitStorage.h"

namespace rz {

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

Rational PopulationTier::WorkOutEffectProduction() const {
    Rational sum = Rational::zero;
    for (const PopulationEffectData& effect : Data->LuxuryNeeds.Effects) {
        int inhabitants = 0;
        for (const House* house : Houses) {
            if (house->EffectedBy(effect.Flag)) inhabitants += house->CurrentPopulation();
        }
        sum += effect.ProductionAmount * inhabitants;
    }
    EffectProductionCache = sum;
    return sum;
}

namespace {

/// The same parts, not merely the same value: a raw 0/0 adds up unlike 0/1.
bool IsSame(Rational a, Rational b) {
    return a.Numerator == b.Numerator && a.Denominator == b.Denominator;
}

/// The top of the fraction over `common`, a multiple of its denominator; none from 2^61 on.
std::optional<std::int64_t> TopOver(std::int64_t common, Rational value) {
    constexpr std::int64_t LARGE = std::int64_t{1} << 61;
    const std::int64_t scale = value.Denominator == common ? 1 : common / value.Denominator;
    const std::int64_t largest = scale == 1 ? LARGE : LARGE / scale;
    if (value.Numerator <= -largest || value.Numerator >= largest) return std::nullopt;
    return value.Numerator * scale;
}

/// `luxury * inhabitants + effects`. Where every part stays far inside a word, each step of that is exact, and so
/// is a single reduction of the whole, which gives the same fraction with one reduction instead of two.
Rational PalaceYield(Rational luxury, int inhabitants, Rational effects) {
    __extension__ using Magnitude = unsigned __int128;
    constexpr Magnitude LARGE = Magnitude{1} << 62;
    const auto magnitude = [](std::int64_t value) {
        return value < 0 ? Magnitude{0} - static_cast<Magnitude>(value) : static_cast<Magnitude>(value);
    };
    if (luxury.Denominator <= 0 || effects.Denominator <= 0 || !Shortcuts::Enabled) [[unlikely]]
        return luxury * inhabitants + effects;
    const Magnitude perInhabitant = magnitude(luxury.Numerator) * magnitude(inhabitants);
    const bool isShared = luxury.Denominator == effects.Denominator;
    const Magnitude lift = isShared ? 1 : static_cast<Magnitude>(effects.Denominator);
    const Magnitude effectsLift = isShared ? 1 : static_cast<Magnitude>(luxury.Denominator);
    if (perInhabitant >= LARGE || perInhabitant * lift + magnitude(effects.Numerator) * effectsLift >= LARGE ||
        static_cast<Magnitude>(luxury.Denominator) * lift >= LARGE) [[unlikely]]
        return luxury * inhabitants + effects;
    const auto top = luxury.Numerator * inhabitants * static_cast<std::int64_t>(lift) +
                     effects.Numerator * static_cast<std::int64_t>(effectsLift);
    return {top, luxury.Denominator * static_cast<std::int64_t>(lift)};
}

}  // namespace

// Only this file asks for them, the tier's second among them, which takes the check in line.
inline const PopulationTier::Yields& PopulationTier::CurrentYields() const {
    // Read every second: the yields stand while the luxury goods' satisfactions, the inhabitants, the houses and
    // what is researched do, so a comparison of each count is all a second asks of them.
    const Yields& last = LastYields;
    if (last.IsCurrent && Shortcuts::Enabled && last.LuxuryStamp == LuxuryNeeds.Changes() &&
        last.ResearchStamp == ResearchManager::Instance()->BonusStamp()) [[likely]]
        return last;
    return CheckedYields();
}

const PopulationTier::Yields& PopulationTier::CheckedYields() const {
    // The same luxury yield, from other satisfactions, leaves the yields as they were too.
    const Rational luxury = LuxuryNeeds.CurrentProductionAmount();
    const ResearchManager& research = *ResearchManager::Instance();
    Yields& last = LastYields;
    if (!last.IsCurrent || !Shortcuts::Enabled || !IsSame(last.LuxuryProduction, luxury) ||
        last.ResearchStamp != research.BonusStamp())
        WorkOutYields(luxury, research);
    last.LuxuryStamp = LuxuryNeeds.Changes();
    return last;
}

void PopulationTier::WorkOutYields(Rational luxury, const ResearchManager& research) const {
    const Rational effects = CurrentEffectProductionAmount();
    Yields& last = LastYields;
    const bool isPalaceKnown = last.IsKnown && Shortcuts::Enabled && IsSame(last.LuxuryProduction, luxury) &&
                               last.Population == CurrentPopulation && IsSame(last.EffectProduction, effects);
    if (!isPalaceKnown) {
        last.Palace = PalaceYield(luxury, CurrentPopulation, effects);
        last.LuxuryProduction = luxury;
        last.Population = CurrentPopulation;
        last.EffectProduction = effects;
        last.TaxBonus = Rational();
        last.IsKnown = true;
    }
    const Rational bonus = research.TaxBonus(Data);
    if (!IsSame(last.TaxBonus, bonus) || !Shortcuts::Enabled) {
        last.Taxed = last.Palace * bonus;
        last.TaxBonus = bonus;
    }
    last.ResearchStamp = research.BonusStamp();
    last.IsCurrent = true;
}

Rational PopulationTier::CurrentPalaceProductionAmount() const {
    return CurrentYields().Palace;
}

Rational PopulationTier::CurrentProductionAmount() const {
    return CurrentYields().Taxed;
}

void PopulationTier::Consume() {
    ConsumeBasicNeeds();
    ConsumeLuxuryNeeds();

    const Yields& yields = CurrentYields();
    BookTax(ProductionAmountRemainder.Add(yields.Taxed));
    if (Data->ProducedPalaceProgress != EnumResource::None) {
        GlobalResourceManager::GlobalStorage.Transact(Data->ProducedPalaceProgress,
                                                      PalaceProductionAmountRemainder.Add(yields.Palace));
    }
}

int PopulationTier::Accrual::AddAnother(Rational produced) {
    const std::int64_t common =
        Shortcuts::Enabled ? Rational::CommonDenominator(Kept.Denominator, produced.Denominator, LARGE) : 0;
    if (common > 0) {
        const std::optional<std::int64_t> kept = TopOver(common, Kept);
        const std::optional<std::int64_t> added = TopOver(common, produced);
        if (kept && added) {
            const std::int64_t total = *kept + *added;
            Kept.Numerator = total % common;
            Kept.Denominator = common;
            IsReduced = false;
            Added = produced;
            AddedTop = *added;
            AddedOver = common;
            return static_cast<int>(total / common);
        }
    }
    Rational remainder = Value();
    const int whole = Accrue(remainder, produced);
    Set(remainder);
    return whole;
}

/// A house's satisfaction depends on the supply and on how many of the wanted effects reach it, so houses that share
/// that number share the fractions, which are reckoned once per second instead of once per house. They are written
/// straight into the tier's own by count, for the counts asked about; the others are read by no house.
struct PopulationTier::SatisfactionTable {
    /// With `aims` and `maxPopulation`, the size of the tier's houses, each count's satisfaction comes with its
    /// target.
    SatisfactionTable(const PopulationWantsData& needs, Rational supply, int consumedCount,
                      std::array<Rational, MOST_EFFECTS + 1>& satisfactions,
                      std::array<House::Aim, MOST_EFFECTS + 1>* aims = nullptr, int maxPopulation = 0)
        : Needs(needs),
          Supply(supply),
          ConsumedCount(consumedCount),
          MaxPopulation(maxPopulation),
          Satisfactions(satisfactions),
          Aims(aims) {}

    [[nodiscard]] static bool Fits(const PopulationWantsData& needs) { return needs.Effects.size() <= MOST_EFFECTS; }

    /// How many wanted effects reach the house. The house keeps the count in `known` until the effects on its field
    /// change, so that a pass over the houses need not visit their fields.
    [[nodiscard]] int Met(const House& house, std::int8_t& known) const {
        if (known >= 0) return known;
        int met = 0;
        for (const PopulationEffectData& effect : Needs.Effects) met += house.EffectedBy(effect.Flag) ? 1 : 0;
        known = static_cast<std::int8_t>(met);
        return met;
    }

    /// The satisfaction of `houses` houses with this count.
    Rational Satisfaction(int met, int houses = 1) {
        const auto index = static_cast<std::size_t>(met);
        if (!Known[index]) {
            // `NeedsSatisfaction` counts the effects on the house it is asked about: any house with this count does.
            Satisfactions[index] = House::NeedsSatisfaction(Needs, Supply, ConsumedCount, met);
            if (Aims && MaxPopulation > 0) {
                const House::Aim aim = House::Aim::Of(House::TargetPopulation(MaxPopulation, Satisfactions[index]));
                IsAnyAimMoved = IsAnyAimMoved || !IsSame(aim.Target, (*Aims)[index].Target);
                IsEveryAimInWords = IsEveryAimInWords && aim.IsInWords;
                (*Aims)[index] = aim;
            }
            Known[index] = true;
        }
        Houses[index] += houses;
        return Satisfactions[index];
    }

    [[nodiscard]] const std::array<int, MOST_EFFECTS + 1>& HousesByMet() const { return Houses; }
    /// Whether a target worked out differs from the one its count held before, and whether all of them compare with
    /// sixtieths in a word.
    [[nodiscard]] bool IsAimMoved() const { return IsAnyAimMoved; }
    [[nodiscard]] bool AreAimsInWords() const { return IsEveryAimInWords; }

private:
    const PopulationWantsData& Needs;
    Rational Supply;
    int ConsumedCount;
    int MaxPopulation;
    std::array<Rational, MOST_EFFECTS + 1>& Satisfactions;
    std::array<House::Aim, MOST_EFFECTS + 1>* Aims;
    std::array<bool, MOST_EFFECTS + 1> Known{};
    std::array<int, MOST_EFFECTS + 1> Houses{};
    bool IsAnyAimMoved = false;
    bool IsEveryAimInWords = true;
};

Rational PopulationTier::MeanOverHouses::Value(const std::array<Rational, MOST_EFFECTS + 1>& satisfactions,
                                               const std::array<int, MOST_EFFECTS + 1>& houses) const {
    if (OverHouses == 0) return Known;
    // In exact fractions, which any order adds up alike. The satisfactions share the denominator they were reduced
    // from, so the tops are added over it and the mean is reduced once.
    const std::int64_t count = OverHouses;
    OverHouses = 0;
    constexpr std::int64_t LARGE = std::int64_t{1} << 40;
    std::int64_t denominator = 1;
    std::int64_t top = 0;
    bool isSmall = count < LARGE;
    for (std::size_t met = 0; isSmall && met <= MOST_EFFECTS; ++met) {
        if (houses[met] == 0) continue;
        const Rational satisfaction = satisfactions[met];
        const std::int64_t common = Rational::CommonDenominator(denominator, satisfaction.Denominator, LARGE);
        isSmall = common > 0;
        if (!isSmall) break;
        const std::optional<std::int64_t> satisfactionTop = satisfaction.NumeratorOver(common, LARGE / count);
        const std::int64_t scale = common / denominator;
        isSmall = satisfactionTop && top > -LARGE / scale && top < LARGE / scale;
        if (!isSmall) break;
        top = top * scale + *satisfactionTop * houses[met];
        denominator = common;
    }
    if (isSmall && denominator < LARGE / count) return Known = Rational(top, denominator * count);
    Rational sum = Rational::zero;
    for (std::size_t met = 0; met <= MOST_EFFECTS; ++met) {
        if (houses[met] > 0) sum += satisfactions[met] * houses[met];
    }
    return Known = sum / count;
}

// Taken in line into the basic pass, where nearly every second ends in it.
inline void PopulationTier::StepMovingHouses() {
    // A house that stood at its target has cleared its direction, and steps no more until something changes. With
    // none on the move, the lists the steps read are not even looked up: they lie in lines of their own.
    if (MovingHouses.empty()) return;
    House::StepState* const steps = Steps.data();
    House* const* const houses = Houses.data();
    const std::uint32_t* const runs = RunLengths.data();
    std::uint32_t* kept = MovingHouses.data();
    for (const std::uint32_t at : MovingHouses) {
        House::StepState& step = steps[at];
        House& house = *houses[at];
        const House::Aim& aim =
            step.HasOwnAim ? house.OwnAim : BasicAimByEffectsMet[static_cast<std::size_t>(step.BasicEffectsMet)];
        if (!House::StepTowards(step, house, aim, static_cast<int>(runs[at]))) *kept++ = at;
    }
    MovingHouses.resize(static_cast<std::size_t>(kept - MovingHouses.data()));
}

void PopulationTier::StepAllHouses(bool isRunning) {
    if (!isRunning) EndRuns();
    // The lists are read through plain pointers, as the steps' stores could otherwise be the vectors' own.
    const std::size_t count = Steps.size();
    House::StepState* const steps = Steps.data();
    House* const* const houses = Houses.data();
    std::uint32_t* const runs = RunLengths.data();
    MovingHouses.resize(count);
    std::uint32_t* moving = MovingHouses.data();
    // The run that the houses after it may join, and the sixtieths it stepped from; none at `count`.
    std::size_t leader = count;
    std::int64_t leaderBefore = 0;
    for (std::size_t at = 0; at < count;) {
        House::StepState& step = steps[at];
        const std::uint32_t run = runs[at];
        const auto met = static_cast<std::size_t>(step.BasicEffectsMet);
        if (step.HasOwnAim) [[unlikely]] {
            // A house of another size is never in a run.
            House& house = *houses[at];
            house.OwnAim = House::Aim::Of(house.TargetPopulation(BasicByEffectsMet[met]));
            if (!House::StepTowards(step, house, house.OwnAim)) *moving++ = static_cast<std::uint32_t>(at);
            leader = count;
            ++at;
            continue;
        }
        if (leader < count && step.IsInSixtieths && step.Sixtieths == leaderBefore &&
            step.BasicEffectsMet == steps[leader].BasicEffectsMet) {
            // These houses stood where the run before them did and aim alike, so they make the step it made, and
            // share its state from now on.
            House::StepState& shared = steps[leader];
            House& first = *houses[leader];
            const int changedBy = shared.IsGrowing ? House::WholeChange(leaderBefore, *shared.IsGrowing) : 0;
            if (changedBy != 0) first.CountMoveBy(changedBy * static_cast<int>(run));
            for (std::size_t joining = at; joining < at + run; ++joining) {
                houses[joining]->State = &shared;
                houses[joining]->IsInRun = true;
                runs[joining] = 0;
            }
            runs[leader] += run;
            first.IsInRun = true;
            IsAnyRun = true;
            at += run;
            continue;
        }
        const House::Aim& aim = BasicAimByEffectsMet[met];
        const bool canLead = isRunning && step.IsInSixtieths;
        const std::int64_t before = step.Sixtieths;
        if (!House::StepTowards(step, *houses[at], aim, static_cast<int>(run)))
            *moving++ = static_cast<std::uint32_t>(at);
        leader = canLead ? at : count;
        leaderBefore = before;
        at += run;
    }
    MovingHouses.resize(static_cast<std::size_t>(moving - MovingHouses.data()));
}

void PopulationTier::EndRuns() {
    if (!IsAnyRun) return;
    IsAnyRun = false;
    // A run on the move is listed by its first house; each of its houses now moves on its own.
    std::vector<std::uint32_t> moving;
    moving.reserve(Houses.size());
    for (const std::uint32_t at : MovingHouses) {
        for (std::uint32_t house = at; house < at + RunLengths[at]; ++house) moving.push_back(house);
    }
    MovingHouses = std::move(moving);
    for (std::size_t at = 0; at < Steps.size(); at += RunLengths[at]) {
        const std::size_t end = at + RunLengths[at];
        for (std::size_t house = at + 1; house < end; ++house) {
            Steps[house] = Steps[at];
            Houses[house]->State = &Steps[house];
            Houses[house]->IsInRun = false;
            RunLengths[house] = 1;
        }
        Houses[at]->IsInRun = false;
        RunLengths[at] = 1;
    }
}

void PopulationTier::ConsumeBasicNeeds() {
    BasicNeeds.Consume(CurrentPopulation);
    // With the goods' satisfactions, the effects and the houses as they were, every house's satisfaction is too, and
    // those that stood at their target stay there: only the moving ones step. A stamp is kept only where the
    // satisfactions are kept by count.
    const int maxPopulation = Data->MaxPopulationPerHouse();
    if (BasicSupplyStamp == BasicNeeds.Changes() && MaxPopulationOfHouses == maxPopulation && Shortcuts::Enabled)
        return StepMovingHouses();
    const Rational supply = BasicNeeds.CurrentResourceSatisfaction();
    const int consumedCount = BasicNeeds.ConsumedResourceCount();
    if (!Shortcuts::Enabled || !SatisfactionTable::Fits(Data->BasicNeeds)) {
        EndRuns();
        Rational sum = Rational::zero;
        for (House* house : Houses) {
            house->ComputeMoving(supply, consumedCount);
            sum += house->LastBasicNeedsSatisfaction();
        }
        BasicMean.Set(sum / std::ssize(Houses));
        BasicSupplyOfHouses.reset();
        BasicSupplyStamp = NO_STAMP;
        return;
    }

    // The same supply from other satisfactions leaves the houses' as they were too.
    if (BasicSupplyOfHouses == supply && MaxPopulationOfHouses == maxPopulation) {
        BasicSupplyStamp = BasicNeeds.Changes();
        return StepMovingHouses();
    }

    SatisfactionTable table(Data->BasicNeeds, supply, consumedCount, BasicByEffectsMet, &BasicAimByEffectsMet,
                            maxPopulation);
    if (BasicSupplyOfHouses) {
        // The houses keep their counts, and the tier keeps their satisfactions and targets by count.
        for (std::size_t met = 0; met <= MOST_EFFECTS; ++met) {
            if (BasicHousesByEffectsMet[met] > 0)
                table.Satisfaction(static_cast<int>(met), BasicHousesByEffectsMet[met]);
        }
        const bool isAimMoved = HousesOfOwnAim > 0 || table.IsAimMoved();
        BasicMean.SetByCounts(std::ssize(Houses));
        KeepBasicSupplyOfHouses(supply, maxPopulation);
        // A target that stays where it was leaves the houses at rest there too.
        if (!isAimMoved) return StepMovingHouses();
        // Runs are kept while every target compares with sixtieths in a word.
        return StepAllHouses(table.AreAimsInWords());
    }

    EndRuns();
    MovingHouses.clear();
    HousesOfOwnAim = 0;
    for (std::size_t at = 0; at < Steps.size(); ++at) {
        House::StepState& step = Steps[at];
        House& house = *Houses[at];
        const int met = table.Met(house, step.BasicEffectsMet);
        const Rational satisfaction = table.Satisfaction(met);
        house.IsBasicInTier = true;
        step.HasOwnAim = house.Data != Data;
        if (step.HasOwnAim) {
            house.OwnAim = House::Aim::Of(house.TargetPopulation(satisfaction));
            ++HousesOfOwnAim;
        }
        if (!House::StepTowards(step, house,
                                step.HasOwnAim ? house.OwnAim : BasicAimByEffectsMet[static_cast<std::size_t>(met)]))
            MovingHouses.push_back(static_cast<std::uint32_t>(at));
    }
    BasicHousesByEffectsMet = table.HousesByMet();
    BasicMean.SetByCounts(std::ssize(Houses));
    KeepBasicSupplyOfHouses(supply, maxPopulation);
}

void PopulationTier::KeepBasicSupplyOfHouses(Rational supply, int maxPopulation) {
    BasicSupplyOfHouses = supply;
    BasicSupplyStamp = BasicNeeds.Changes();
    MaxPopulationOfHouses = maxPopulation;
}

void PopulationTier::KeepLuxurySupplyOfHouses(Rational supply) {
    LuxurySupplyOfHouses = supply;
    LuxurySupplyStamp = LuxuryNeeds.Changes();
}

void PopulationTier::ConsumeLuxuryNeeds() {
    LuxuryNeeds.Consume(CurrentPopulation);
    if (LuxurySupplyStamp == LuxuryNeeds.Changes() && Shortcuts::Enabled) return;
    const Rational supply = LuxuryNeeds.CurrentResourceSatisfaction();
    const int consumedCount = LuxuryNeeds.ConsumedResourceCount();
    if (!Shortcuts::Enabled || !SatisfactionTable::Fits(Data->LuxuryNeeds)) {
        Rational sum = Rational::zero;
        for (House* house : Houses) sum += house->LuxuryNeedsSatisfaction(supply, consumedCount);
        LuxuryMean.Set(sum / std::ssize(Houses));
        LuxurySupplyOfHouses.reset();
        LuxurySupplyStamp = NO_STAMP;
        return;
    }
    if (LuxurySupplyOfHouses == supply) {
        LuxurySupplyStamp = LuxuryNeeds.Changes();
        return;
    }

    SatisfactionTable table(Data->LuxuryNeeds, supply, consumedCount, LuxuryByEffectsMet);
    if (LuxurySupplyOfHouses) {
        // Only the supply changed: the houses keep their counts, and the tier keeps their satisfactions by count.
        for (std::size_t met = 0; met <= MOST_EFFECTS; ++met) {
            if (LuxuryHousesByEffectsMet[met] > 0)
                table.Satisfaction(static_cast<int>(met), LuxuryHousesByEffectsMet[met]);
        }
    } else {
        for (House* house : Houses) {
            table.Satisfaction(table.Met(*house, house->LuxuryEffectsMet));
            house->IsLuxuryInTier = true;
        }
        LuxuryHousesByEffectsMet = table.HousesByMet();
    }
    LuxuryMean.SetByCounts(std::ssize(Houses));
    KeepLuxurySupplyOfHouses(supply);
}

void PopulationTier::HousesChanged() {
    EndRuns();
    BasicSupplyOfHouses.reset();
    LuxurySupplyOfHouses.reset();
    BasicSupplyStamp = NO_STAMP;
    LuxurySupplyStamp = NO_STAMP;
    EffectProductionCache.reset();
    LastYields.IsCurrent = false;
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
    EndRuns();
    Houses.push_back(house);
    Steps.push_back(*house->State);
    RunLengths.push_back(1);
    PointHousesAtSteps();
    HousesChanged();
}

void PopulationTier::RemoveHouse(House* house) {
    EndRuns();
    const auto found = std::ranges::find(Houses, house);
    if (found != Houses.end()) TakeBackStep(static_cast<std::size_t>(found - Houses.begin()));
    // The houses after it have moved up: the next pass is a full one, which finds those on the move again.
    MovingHouses.clear();
    HousesChanged();
    if (!Houses.empty()) return;
    BasicMean.Set(Rational::zero);
    LuxuryMean.Set(Rational::zero);
    LeavePopulationClock();
}

void PopulationTier::PointHousesAtSteps() {
    for (std::size_t at = 0; at < Houses.size(); ++at) Houses[at]->State = &Steps[at];
}

void PopulationTier::TakeBackStep(std::size_t at) {
    House& house = *Houses[at];
    house.OwnState = Steps[at];
    house.State = &house.OwnState;
    Houses.erase(Houses.begin() + static_cast<std::ptrdiff_t>(at));
    Steps.erase(Steps.begin() + static_cast<std::ptrdiff_t>(at));
    RunLengths.erase(RunLengths.begin() + static_cast<std::ptrdiff_t>(at));
    PointHousesAtSteps();
}

void PopulationTier::LeavePopulationClock() {
    if (PopulationManager* manager = PopulationManager::Instance()) manager->RemoveConsumer(this);
}

void PopulationTier::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndObject(writer, "BasicNeeds", BasicNeeds);
    WritePropertyNameAndObject(writer, "LuxuryNeeds", LuxuryNeeds);
    WritePropertyNameAndValue(writer, "ProductionAmountRemainder", ProductionAmountRemainder.Value());
    WritePropertyNameAndValue(writer, "PalaceProductionAmountRemainder", PalaceProductionAmountRemainder.Value());
}

void PopulationTier::LoadFromJson(const JsonValue& json) {
    TryPopulateObject(json, "BasicNeeds", BasicNeeds);
    TryPopulateObject(json, "LuxuryNeeds", LuxuryNeeds);
    ProductionAmountRemainder.Set(AsRational(json, "ProductionAmountRemainder"));
    PalaceProductionAmountRemainder.Set(AsRational(json, "PalaceProductionAmountRemainder"));
}

}  // namespace rz
