// What each kind of trading post offers.

#include <algorithm>

#include "core/content/PopulationTierData.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "meta/ascension/AscensionManager.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitData.h"
#include "world/ships/ShipData.h"
#include "world/trade/Trade.h"

namespace rz {
namespace {

using Offers = std::vector<TradeOffer>;
using Good = EnumResource;

// Tiers run from 0 to 4 and index each of the tables below directly.
constexpr int TIER_COUNT = 5;
using ByTier = std::array<int, TIER_COUNT>;
constexpr ByTier GOOD_PRICES{1, 1, 2, 6, 10};
/// What the player pays for creativity; selling it brings half as much.
constexpr ByTier CREATIVITY_PRICES{4, 8, 20, 40, 80};
// The three gamble tables belong together. At tier 0 a stake of 50 has a 75 percent chance of 100,
// worth 75 on average; from tier 1 on the average is about the stake, as with 10 percent of 100000
// for 10000.
constexpr ByTier STAKES{50, 300, 1000, 2500, 10000};
constexpr ByTier WINNINGS{100, 600, 3000, 10000, 100000};
constexpr ByTier WINNING_PERCENTAGES{75, 50, 33, 25, 10};

AnyItem Coins(int amount) {
    return {Good::Coin, amount};
}

AnyItem Mana(int amount) {
    return {Good::Mana, amount};
}

AnyItem ElderMana(int amount) {
    return {Good::ElderMana, amount};
}

// The custodian raises the amount and not the price: at tier 0 the player gets 2 units for 4 coins
// instead of 1. CreativitySale does not use this and asks for one unit either way.
AnyItem BoughtCreativity(Good creativity) {
    return {creativity, AscensionManager::Has(EnumCustodian::BetterCreativity) ? 2 : 1};
}

/// A tier for which nothing could be drawn is left out.
template <class MakeOffer>
Offers OnePerTier(MakeOffer make) {
    // Tiers are visited in ascending order, which gives Trade::Offers the order it needs. After a
    // gap the index is no longer the tier: if tier 1 is left out, index 1 holds the offer of tier
    // 2.
    Offers offers;
    for (int tier = 0; tier < TIER_COUNT; ++tier) {
        if (const TradeOffer offer = make(tier); offer.Cost.IsSet() && offer.Product.IsSet()) offers.push_back(offer);
    }
    return offers;
}

TradeOffer UnitPurchase(int tier) {
    const UnitData* unit = Trade::GetRandomUnit(tier);
    // Three quarters of the first cost entry, rounded down. Multiplying first matters: an amount
    // of 10 gives 30 / 4 = 7, while 3 * (10 / 4) would give 6.
    return unit ? TradeOffer(Coins(3 * First(unit->Cost).Amount / 4), {unit->Identifier(), 1}, tier) : TradeOffer();
}

TradeOffer UnitSale(int tier) {
    const UnitData* unit = Trade::GetRandomUnit(tier);
    // A quarter of the first cost entry, but at least 1, as an amount of 3 would otherwise sell
    // for 0 coins.
    return unit ? TradeOffer({unit->Identifier(), 1}, Coins(std::max(1, First(unit->Cost).Amount / 4)), tier)
                : TradeOffer();
}

TradeOffer GoodSale(int tier) {
    // The drawn good may be None; OnePerTier then drops the offer. The creativity offers count on
    // the same check.
    return {{Trade::GetRandomGood(tier), 1}, Coins(GOOD_PRICES[tier]), tier};
}

TradeOffer Gamble(int tier) {
    return {Coins(STAKES[tier]), Coins(WINNINGS[tier]), tier, WINNING_PERCENTAGES[tier]};
}

TradeOffer CreativityPurchase(int tier) {
    return {Coins(CREATIVITY_PRICES[tier]), BoughtCreativity(Trade::GetRandomCreativity(tier)), tier};
}

TradeOffer CreativitySale(int tier) {
    // Every price in the table is even, so halving loses nothing: 80 becomes 40.
    return {{Trade::GetRandomCreativity(tier), 1}, Coins(CREATIVITY_PRICES[tier] / 2), tier};
}

Offers MilitiaLabour() {
    const auto offer = [](int militia, Good good, int tier) {
        return TradeOffer({EnumUnit::Militia, militia}, {good, 1}, tier);
    };
    // Written in ascending tier, which has to hold after any addition. Two offers may share a
    // tier, as at tier 0.
    return {offer(1, Good::Wood, 0), offer(1, Good::Plank, 0), offer(1, Good::Limestone, 1), offer(2, Good::Mortar, 2),
            offer(3, Good::Brick, 3)};
}

Offers SlingerLabour() {
    const auto offer = [](int slingers, Good good, int tier) {
        return TradeOffer({EnumUnit::RangedMilitia, slingers}, {good, 1}, tier);
    };
    // Nothing is added at tiers 1 and 2, so two offers are open until tier 3 is reached.
    return {offer(1, Good::Coin, 0), offer(1, Good::Fiber, 0), offer(2, Good::Brick, 3), offer(3, Good::FineWood, 4)};
}

Offers Charters() {
    const auto offer = [](EnumShip ship, int tier) {
        // The charter costs a fifth of the first entry of the ship's cost, rounded down.
        return TradeOffer(Coins(First(EnumShipExtensions::Data(ship)->Cost()).Amount / 5), {ship, 1}, tier);
    };
    return {offer(EnumShip::Fast0, 0), offer(EnumShip::Fast1, 1), offer(EnumShip::Fast2, 2),
            offer(EnumShip::Flagship0, 3), offer(EnumShip::Fast3, 3)};
}

/// What magicians offer is there from the start, some of it up to a limit of its own.
TradeOffer Spell(AnyItem cost, AnyItem product, int ownLimit = 0) {
    // The zeros after the product are the tier and the winning chance. An ownLimit of 0 leaves the
    // limit to the trade type.
    return {cost, product, 0, 0, ownLimit, ownLimit == 1};
}

Offers WithRecruit(Offers offers, EnumResearch research, AnyItem cost, EnumUnit unit) {
    // The recruit goes to the end, so the other offers have the same index with or without it. The
    // research is checked when the set is made; finishing it later changes only sets made
    // afterwards.
    if (ResearchManager::Instance()->IsResearched(research)) offers.push_back(Spell(cost, {unit, 1}));
    return offers;
}

Offers ApprenticeSpells() {
    // Only the coin spell has its own limit; the rest fall under the 400 of ApprenticeTrading,
    // before its boost.
    const Offers offers{Spell(Mana(8), Coins(1), 1000), Spell(Mana(8), {Good::Wood, 1}),
                        Spell(Mana(16), {Good::Plank, 1}), Spell(Mana(24), {Good::Basalt, 1})};
    return WithRecruit(offers, EnumResearch::UnitApprentice, Mana(128), EnumUnit::Apprentice);
}

Offers AdeptSpells() {
    // Each of these four has its own limit, so the limit of AdeptTrading applies to the recruit
    // alone.
    const Offers offers{Spell(Mana(12), Coins(1), 3000), Spell(Mana(48), {Good::Marble, 1}, 1000),
                        Spell(Mana(12), {Trade::GetRandomArchmageNeed(), 1}, 1000),
                        Spell(Mana(3000), {Good::Cartography, 1}, 10)};
    return WithRecruit(offers, EnumResearch::UnitAdept, Mana(384), EnumUnit::Adept);
}

Offers ArchmageSpells() {
    constexpr std::array SHIPS{EnumShip::Flagship0, EnumShip::Flagship1, EnumShip::Flagship2};
    const Good creativity =
        RandomItem(std::array{Good::CreativityRovodazer, Good::CreativityArchmages, Good::CreativityWorkers});
    // The index is drawn rather than the ship, because the price depends on it too: 400, 800 or
    // 1200 elder mana.
    const int ship = RandomIndex(SHIPS);
    const EnumUnit unit = RandomItem(std::array{EnumUnit::Cuirassier, EnumUnit::Cannoneer, EnumUnit::Musketeer});
    const Offers offers{Spell(ElderMana(1), Coins(15), 1000), Spell(ElderMana(5), BoughtCreativity(creativity)),
                        Spell(ElderMana(400 * (ship + 1)), {SHIPS[ship], 1}, 1), Spell(ElderMana(6), {unit, 1})};
    return WithRecruit(offers, EnumResearch::UnitArchmage, ElderMana(6), EnumUnit::Archmage);
}

Offers GenerateOffers(EnumTradeType type) {
    using enum EnumTradeType;
    switch (type) {
        case CoinToUnit: return OnePerTier(UnitPurchase);
        case UnitToCoin: return OnePerTier(UnitSale);
        case GoodToCoin:
        case GoodToCoinCargo: return OnePerTier(GoodSale);
        case CoinToCoin: return OnePerTier(Gamble);
        case CoinToCreativity: return OnePerTier(CreativityPurchase);
        case CreativityToCoin: return OnePerTier(CreativitySale);
        case MilitiaToMaterial: return MilitiaLabour();
        case SlingersToMaterial: return SlingerLabour();
        case CoinToShip: return Charters();
        case ApprenticeTrading: return ApprenticeSpells();
        case AdeptTrading: return AdeptSpells();
        case ArchmageTrading: return ArchmageSpells();
        case None: break;
    }
    // Reached with None or a value outside the enumeration, so no set can be constructed for them.
    throw Error("TradeType {0} not implemented!", EnumName(type));
}

}  // namespace

// The limits depend on TradeType, so it has to be set before the body asks for trade volumes. The
// coin boost comes first, and the custodian then doubles the boosted amount.
Trade::Trade(EnumTradeType tradeType) : TradeType(tradeType), Offers(GenerateOffers(tradeType)) {
    ApplyCoinBoost();
    if (!AscensionManager::Has(EnumCustodian::BetterTrading)) return;
    for (TradeOffer& offer : Offers) {
        // The cost stays the same. Together with BetterCreativity, a bulk purchase of creativity
        // goes from 1 to 2 and then to 4 units per trade.
        if (HasTradeVolume(offer)) offer.Product.Amount *= 2;
    }
}

const UnitData* Trade::GetRandomUnit(int tier) {
    // With no match the result is null, which UnitPurchase and UnitSale turn into an unset offer.
    return RandomItem(WhereF(GarrisonManager::Instance()->Units.List, [tier](const UnitData* unit) {
        const PopulationTierData* population = EnumPopulationExtensions::Data(unit->UnlockPopulation);
        return unit->HasMercenaries && unit->IsAvailable() && population && population->Tier == tier;
    }));
}

EnumResource Trade::GetRandomGood(int tier) {
    // The goods of the magicians are not for ordinary traders.
    constexpr std::array MAGICIANS{EnumPopulation::Apprentices, EnumPopulation::Adepts, EnumPopulation::Archmages};
    // The draw is among mappings of population to good, so a good with several matching entries
    // can be hit through each of them.
    const auto* need = RandomItem(
        WhereF(GlobalResourceManager::Instance()->ResourcePopulation.List, [&](const ResourcePopulationMapping* entry) {
            const PopulationTierData* population = EnumPopulationExtensions::Data(entry->Population);
            return population && population->Tier == tier && population->Available() &&
                   !ContainsF(MAGICIANS, entry->Population);
        }));
    return need ? need->Resource() : EnumResource::None;
}

EnumResource Trade::GetRandomCreativity(int tier) {
    const auto* thinkers = RandomItem(
        WhereF(PopulationManager::Instance()->PopulationTierDatas, [tier](const PopulationTierData* population) {
            // A population that comes with an add-on must also have been reached; for the others
            // being available is enough.
            return population->Tier == tier && population->Available() &&
                   (population->UnlocksWithDLC == EnumAddOn::None || population->Reached());
        }));
    return thinkers ? thinkers->ProducedCreativity : EnumResource::None;
}

EnumResource Trade::GetRandomArchmageNeed() {
    return RandomItem(ArchmageNeeds);
}

}  // namespace rz
