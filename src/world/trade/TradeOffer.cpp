/*
 * Prices, gambles and delivers the exchanges of a trading post. Before a trade,
 * TierRequirementMet, CanAccept, AffordableTrades and StorableTrades answer what is possible.
 * Accept asks none of them: it takes the payment, rolls the dice if there is a probability, and
 * then hands over to Deliver, so the checks belong before the call. Goods move through
 * GlobalResourceManager, units through the garrison of the current island. The rest draws the
 * offer through live bindings and writes and reads it as JSON.
 */
#include "world/trade/TradeOffer.h"

#include <algorithm>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitStorage.h"
#include "platform/system/RandomGenerator.h"
#include "ui/icons/SpriteMappingManager.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

constexpr int CHARTER_SECONDS = 24 * 60 * 60;

UnitStorage& Garrison() {
    return *IslandManager::CurrentIsland()->Units;
}

// The thresholds are tested from the top down: 4 to 9 share one picture, and whatever is below 3
// gets the x2.
const Sprite* MultiplierSprite(int factor) {
    const SpriteMappingManager& sprites = *SpriteMappingManager::Instance();
    if (factor >= 10) return sprites.Modifierx10;
    if (factor >= 4) return sprites.Modifierx4;
    return factor == 3 ? sprites.Modifierx3 : sprites.Modifierx2;
}

}  // namespace

TradeOffer::TradeOffer(AnyItem cost, AnyItem product, int tier, int probability, int tradeLimitOverride,
                       bool tradeLimitOverrideFixed)
    : Cost(cost),
      Product(product),
      Tier(tier),
      Probability(probability),
      TradeLimitOverride(tradeLimitOverride),
      TradeLimitOverrideFixed(tradeLimitOverrideFixed) {}

int TradeOffer::BoostedLimit(int limit) {
    // Worked out in 64 bits, so that the doubling cannot overflow before Saturate brings the
    // result back to an int.
    const std::int64_t researched =
        ResearchManager::Instance()->ApplyMultiplier(limit, EnumResearch::TradingVolumeBoost);
    return Saturate(AscensionManager::Has(EnumCustodian::BetterTrading) ? 2 * researched : researched);
}

bool TradeOffer::TierRequirementMet() const {
    return PopulationManager::Instance()->MaxTier() >= Tier;
}

// Empty means that the offer sets no limit of its own. The fixed flag outweighs the number: an
// override of 5 gives 1 when fixed, and BoostedLimit(5) otherwise.
std::optional<int> TradeOffer::CustomTradeLimit() const {
    if (TradeLimitOverride <= 0) return std::nullopt;
    return TradeLimitOverrideFixed ? 1 : BoostedLimit(TradeLimitOverride);
}

const AnyItem& TradeOffer::ShownIcon() const {
    const bool costsCurrency = Cost.IsResource(EnumResource::Coin) || Cost.IsResource(EnumResource::Mana) ||
                               Cost.IsResource(EnumResource::ElderMana);
    // Wood sold for coins shows the wood, but mana exchanged for coins shows the coins, because
    // both sides are then currencies. The reference points into this offer and lives no longer
    // than it.
    return Product.IsResource(EnumResource::Coin) && !costsCurrency ? Cost : Product;
}

bool TradeOffer::IsCharter() const {
    return !Cost.IsResource(EnumResource::ElderMana);
}

int TradeOffer::Funds() const {
    if (!Cost.IsResource()) return Garrison().IdleUnits(Cost.Unit);
    const ResourceStorageItem* stock = GlobalResourceManager::GetResourceStorage(Cost.Resource);
    // A resource without a storage counts as none in stock.
    return stock ? stock->Balance : 0;
}

int TradeOffer::AffordableTrades() const {
    // Rounds down: 25 in stock at a cost of 10 make 2 trades. The lower bound of 1 keeps a free
    // offer from dividing by zero.
    return Funds() / std::max(1, Cost.Amount);
}

int TradeOffer::StorableTrades() const {
    const int room = Product.IsResource()
                         ? GlobalResourceManager::TargetStorage(Product.Resource)->FreeSpace(Product.Resource)
                         : Garrison().FreeSpace(Product.Unit);
    // An overfull storage may report negative room, which counts as 0 trades.
    return std::max(0, room) / std::max(1, Product.Amount);
}

bool TradeOffer::CanAccept() const {
    return TierRequirementMet() && Funds() >= Cost.Amount;
}

bool TradeOffer::Accept(int volume) const {
    // Multiplied in 64 bits: 100,000 trades at 50,000 each are 5 billion, more than an int holds.
    const int price = Saturate(std::int64_t{volume} * Cost.Amount);
    if (Cost.IsResource()) {
        GlobalResourceManager::Pay(Cost.Resource, price);
    } else {
        Garrison().Transact(Cost.Unit, -price);
    }
    // One roll decides the whole volume, after the payment. With a probability of 30, a roll of
    // 0.25 wins and one of 0.31 loses.
    if (HasProbability() && RandomGenerator::Value() * 100 > static_cast<float>(Probability)) return false;
    Deliver(Saturate(std::int64_t{volume} * Product.Amount));
    return true;
}

void TradeOffer::Deliver(int amount) const {
    if (Product.IsResource()) {
        GlobalResourceManager::Transact(Product.Resource, amount);
        if (Product.IsResource(EnumResource::Coin)) StatisticsManager::Current()->GoldByTrade += amount;
        // New creativity changes what can be researched, so the cached answer must go.
        if (EnumResourceExtensions::IsCreativity(Product.Resource))
            ResearchManager::Instance()->ClearResearchableCache();
    } else if (Product.IsShip()) {
        ShipManager::Instance()->CreateShip(ShipManager::GetShipData(Product.Ship), IslandManager::CurrentIsland(), {},
                                            IsCharter() ? CHARTER_SECONDS : 0);
    } else {
        Garrison().Transact(Product.Unit, amount);
        StatisticsManager::Current()->PurchasedUnits.Inc(Product.Unit, amount);
    }
}

void TradeOffer::UpdateLiveBindings(LiveBindingNode& node, bool swapIcons) const {
    LiveBindingNode& priceTag = node.T("Cost");
    LiveBindingNode& picture = node.T("Product");
    if (swapIcons) {
        // The text is written after the object, so that the amount ends up with its plus sign.
        priceTag.UpdateObject(Product).UpdateString(fmt::format("+{0}", Product.Amount), "Amount");
        picture.UpdateObject(Cost);
    } else {
        priceTag.UpdateObject(Cost);
        Product.UpdateLiveBindings(picture, IsCharter());
    }
    // Paying and getting the same resource is shown as a multiplier: 10 for 30 gives factor 3.
    if (Cost.IsResource() && Product.IsResource(Cost.Resource)) {
        UIHelper::UpdateMultiIcon(picture, {.Icon = MultiplierSprite(Product.Amount / std::max(1, Cost.Amount))});
    }
    if (node.IfUpdateBool(HasProbability(), "HasProbability"))
        node.UpdateString(fmt::format("{0}%", Probability), "Probability");
}

void TradeOffer::WriteAsJson(JsonWriter& writer) const {
    // Values left out here are the ones that LoadFromJson falls back to, so the two must change
    // together.
    if (HasProbability()) WritePropertyNameAndValue(writer, "Probability", Probability);
    if (TradeLimitOverride > 0) {
        WritePropertyNameAndValue(writer, "TradeLimitOverride", TradeLimitOverride);
        WritePropertyNameAndValue(writer, "TradeLimitOverrideFixed", TradeLimitOverrideFixed);
    }
    WritePropertyNameAndValue(writer, "Tier", Tier);
    WritePropertyNameAndObject(writer, "Cost", Cost);
    WritePropertyNameAndObject(writer, "Product", Product);
}

void TradeOffer::LoadFromJson(const JsonValue& json) {
    Probability = AsValue(json, "Probability", 0);
    TradeLimitOverride = AsValue(json, "TradeLimitOverride", 0);
    TradeLimitOverrideFixed = AsValue(json, "TradeLimitOverrideFixed", false);
    Tier = AsValue(json, "Tier", 1);
    Cost.LoadFromJson(AsObject(json, "Cost"));
    Product.LoadFromJson(AsObject(json, "Product"));
    // A negative cost would turn the payment into a gain. Zero is let through, which is why the
    // divisions above guard against it. The fields are already overwritten when this throws.
    if (Cost.Amount < 0 || Product.Amount < 0) throw Error("A trading offer has a negative amount");
}

}  // namespace rz
