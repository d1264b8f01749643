#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/clock/Shortcuts.h"
#include "economy/population/PopulationConsumption.h"
#include "foundation/Rational.h"
#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class Island;
class JsonValue;
class JsonWriter;
struct PopulationWantsData;

/// The basic or the luxury needs of one tier on one island. What a second reads of them lies in their first cache
/// line: the goods, what the last second left for the next, and the count of the goods' changes.
class alignas(64) PopulationNeeds final : public IJsonSerializableObject {
public:
    PopulationNeeds(Island* island, const PopulationWantsData* data);
    /// Its goods count their changes in it.
    PopulationNeeds(const PopulationNeeds&) = delete;
    PopulationNeeds& operator=(const PopulationNeeds&) = delete;

private:
    /// `ConsumedResources`, which a second reads through this.
    std::span<PopulationConsumption> Goods;
    /// The consumption modifier of the last second, beside the goods that a second reads. Before the first it has
    /// a negative denominator, which no reduced fraction has.
    Rational LastModifier = NO_MODIFIER;
    static constexpr Rational NO_MODIFIER = [] {
        Rational none;
        none.Denominator = -1;
        return none;
    }();
    /// While every good held all of the last minute and its remainder covers what as many inhabitants need at the
    /// same modifier, or has run short and held nothing all of it, a second only moves each good's slot on and takes
    /// the need of those covered from their remainders. Those seconds are counted here and booked on the goods
    /// together, before any other second, and the goods read them until.
    int PendingSeconds = 0;
    /// How many seconds after the last one the goods took the remainders cover, for that many inhabitants.
    int CoveredSeconds = 0;
    int CoveredTimes = -1;
    /// Counted up at each change of a good's satisfaction. Between two seconds it moves by a handful at most, so a
    /// count that reads the same as at an earlier second tells that no satisfaction has changed since.
    std::uint32_t SatisfactionChanges = 0;
    /// The goods that the last second found short at rest, by their place: while the island's storage has none of
    /// them to give, they do not keep the seconds from being counted as covered.
    std::uint32_t ShortGoods = 0;

    /// Whether the island's storage has any of the goods short at rest to give.
    [[nodiscard]] bool IsAnyShortToGive() const;

public:
    const PopulationWantsData* Data;
    /// One for each of the record's goods, made with the needs.
    std::vector<PopulationConsumption> ConsumedResources;

private:
    void BookPendingSeconds();

public:
    void Consume(int populationCount);
    /// The count of the goods' changes of satisfaction: while it stands, so do both means.
    [[nodiscard]] std::uint32_t Changes() const { return SatisfactionChanges; }
    int ConsumedResourceCount() const { return static_cast<int>(ConsumedResources.size()); }
    /// The mean over the goods; 0 without any.
    Rational CurrentResourceSatisfaction() const {
        if (!Remembers()) Remember();
        return RememberedResourceSatisfaction;
    }
    /// What the goods yield per inhabitant and second.
    Rational CurrentProductionAmount() const {
        if (!Remembers()) Remember();
        return RememberedProductionAmount;
    }

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    /// Both means follow from the goods' satisfactions alone, which stand still for most seconds: they are worked out
    /// again only after one of them has changed.
    void Remember() const;
    [[nodiscard]] bool Remembers() const { return Shortcuts::Enabled && RememberedChanges == SatisfactionChanges; }

    /// The goods' yields per inhabitant over one denominator, so that their sum needs no fractions: a top for each
    /// good and the denominator, or none where they would not stay far from the limits of a word.
    std::vector<std::int64_t> ProductionTops;
    std::int64_t ProductionDenominator = 0;

    mutable std::optional<std::uint32_t> RememberedChanges;
    mutable Rational RememberedResourceSatisfaction = Rational::zero;
    mutable Rational RememberedProductionAmount = Rational::zero;
};

}  // namespace rz
