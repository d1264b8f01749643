/*
 * Answers which offers of a set are open and how often one may be taken, and handles its coin
 * boost, display and saving. An offer's own limit takes precedence over that of its type, and a
 * limit above 1 makes it a bulk offer. AvailableOffers returns pointers into Offers, so they are
 * valid only as long as that vector is not changed.
 */
#include "world/trade/Trade.h"

#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/translation/Trans.h"

namespace rz {

std::vector<const TradeOffer*> Trade::AvailableOffers() const {
    std::vector<const TradeOffer*> available;
    for (const TradeOffer& offer : Offers) {
        if (offer.TierRequirementMet()) available.push_back(&offer);
    }
    return available;
}

bool Trade::IsPurchase() const {
    using enum EnumTradeType;
    return ContainsF(std::array{CoinToUnit, CoinToCoin, CoinToShip, CoinToCreativity}, TradeType);
}

bool Trade::IsSale() const {
    using enum EnumTradeType;
    return ContainsF(std::array{CreativityToCoin, GoodToCoinCargo, GoodToCoin, UnitToCoin}, TradeType);
}

int Trade::DefaultTradeLimit() const {
    return EnumTradeTypeExtensions::TradeLimit(TradeType, PopulationManager::Instance()->MaxTier());
}

int Trade::TradeVolume(const TradeOffer& offer) const {
    const std::optional<int> own = offer.CustomTradeLimit();
    return own ? *own : DefaultTradeLimit();
}

// Overwrites the amounts, so a second call applies the multiplier again. The constructor calls it
// for a new set and TradeManager::OnResearch for the existing ones; LoadFromJson does not.
void Trade::ApplyCoinBoost() {
    for (TradeOffer& offer : Offers) {
        // Single trades are left out: the winnings of CoinToCoin, whose type limit is 1, stay as
        // drawn.
        if (!HasTradeVolume(offer) || !offer.Product.IsResource(EnumResource::Coin)) continue;
        offer.Product.Amount =
            ResearchManager::Instance()->ApplyMultiplier(offer.Product.Amount, EnumResearch::TradingCoinBoost);
    }
}

void Trade::UpdateLiveBindings(LiveBindingNode& node) {
    const std::vector<const TradeOffer*> offers = AvailableOffers();
    // The button of a bulk offer shows the amounts instead.
    if (!HasDefaultTradeVolume() ||
        AnyF(offers, [](const TradeOffer* offer) { return offer->CustomTradeLimit() == 1; })) {
        // Sets can mix both kinds: ArchmageTrading has a bulk limit, but the ship among its spells
        // is taken once and needs the text.
        node.UpdateString(Trans::Translate("Strings", fmt::format("Trading/Accept/{0}", EnumName(TradeType))),
                          "AcceptText");
    }
    node.UpdateBool(AnyF(offers, [](const TradeOffer* offer) { return offer->HasProbability(); }),
                    "OffersHaveProbability")
        .UpdateList(
            offers,
            [this](LiveBindingNode& child, const TradeOffer* offer) { offer->UpdateLiveBindings(child, IsSale()); },
            "Offers");
}

void Trade::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "TradeType", TradeType);
    WritePropertyNameAndValue(writer, "AcceptedTrade", AcceptedTrade);
    WriteObjectList(writer, "Offers", Offers);
}

void Trade::LoadFromJson(const JsonValue& json) {
    TradeType = AsValueCast<EnumTradeType>(json, "TradeType");
    AcceptedTrade = AsValue(json, "AcceptedTrade", false);
    DeserializeObjectList(json, "Offers", Offers);
}

}  // namespace rz
