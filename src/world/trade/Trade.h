#pragma once

#include <array>
#include <vector>

#include "foundation/binding/ILiveBindingObject.h"
#include "platform/base/Handle.h"
#include "world/trade/EnumTradeType.h"
#include "world/trade/TradeOffer.h"

namespace rz {

class UnitData;

/// The offers of one trade type until the next refresh. The player may accept one of them, once.
class Trade final : public Tracked, public IJsonSerializableObject, public ILiveBindingObject {
public:
    /// The goods that adepts may offer.
    static constexpr std::array<EnumResource, 8> ArchmageNeeds{
        EnumResource::CandleHolder, EnumResource::Garment,    EnumResource::Guitar,  EnumResource::Book,
        EnumResource::Pelt,         EnumResource::BrassIngot, EnumResource::Glasses, EnumResource::Feast};

    EnumTradeType TradeType = EnumTradeType::None;
    /// The set is on cooldown until it is discarded.
    bool AcceptedTrade = false;
    /// By ascending tier, so that an offer has the same index here and among the available ones.
    std::vector<TradeOffer> Offers;

    /// A set without offers, to be loaded.
    Trade() = default;
    /// Draws the offers from the global generator. A tier whose content has nothing to trade gets no offer.
    explicit Trade(EnumTradeType tradeType);

    /// Those whose tier is reached.
    [[nodiscard]] std::vector<const TradeOffer*> AvailableOffers() const;
    /// The player pays with coins.
    [[nodiscard]] bool IsPurchase() const;
    [[nodiscard]] int DefaultTradeLimit() const;
    [[nodiscard]] bool HasDefaultTradeVolume() const { return DefaultTradeLimit() > 1; }
    /// How many times the offer may be taken in one acceptance.
    [[nodiscard]] int TradeVolume(const TradeOffer& offer) const;
    [[nodiscard]] bool HasTradeVolume(const TradeOffer& offer) const { return TradeVolume(offer) > 1; }

    /// Raises the coins that bulk offers pay, once the research TradingCoinBoost is done.
    void ApplyCoinBoost();

    // Random candidates of a population tier; none where the content has none.
    [[nodiscard]] static const UnitData* GetRandomUnit(int tier);
    [[nodiscard]] static EnumResource GetRandomGood(int tier);
    [[nodiscard]] static EnumResource GetRandomCreativity(int tier);
    [[nodiscard]] static EnumResource GetRandomArchmageNeed();

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    [[nodiscard]] bool IsSale() const;
};

}  // namespace rz
