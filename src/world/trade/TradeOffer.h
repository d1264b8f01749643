#pragma once

#include <optional>

#include "core/resources/AnyItem.h"
#include "foundation/json/IJsonSerializableObject.h"

namespace rz {

class LiveBindingNode;

/// One exchange at a trading post. It pays from and delivers to the active island.
class TradeOffer final : public IJsonSerializableObject {
public:
    /// For one trade: a resource, or idle units.
    AnyItem Cost;
    /// For one trade: a resource, units or a ship.
    AnyItem Product;
    /// The population tier from which on it is offered.
    int Tier = 1;
    /// The chance of success in percent; 0 for a trade that always succeeds.
    int Probability = 0;
    /// Above 0, it takes the place of the limit of the trade type.
    int TradeLimitOverride = 0;
    /// The offer's own limit is 1, whatever the bonuses.
    bool TradeLimitOverrideFixed = false;

    TradeOffer() = default;
    TradeOffer(AnyItem cost, AnyItem product, int tier, int probability = 0, int tradeLimitOverride = 0,
               bool tradeLimitOverrideFixed = false);

    /// A trade limit with the bonuses of research and custodian.
    [[nodiscard]] static int BoostedLimit(int limit);

    [[nodiscard]] bool HasProbability() const { return Probability > 0; }
    [[nodiscard]] bool TierRequirementMet() const;
    [[nodiscard]] std::optional<int> CustomTradeLimit() const;
    /// The item that stands for the offer in compact lists: what is bought, or what is sold for coins.
    [[nodiscard]] const AnyItem& ShownIcon() const;

    /// How much of the cost's kind the player has to pay with.
    [[nodiscard]] int Funds() const;
    [[nodiscard]] int AffordableTrades() const;
    /// The trades whose whole product finds room; 0 for a ship.
    [[nodiscard]] int StorableTrades() const;
    /// Whether a single trade could be made.
    [[nodiscard]] bool CanAccept() const;
    /// Pays for so many trades and delivers. Returns false when a gamble is lost, and the payment with it.
    bool Accept(int volume) const;

    /// With `swapIcons` the product is shown as the price tag of what is sold.
    void UpdateLiveBindings(LiveBindingNode& node, bool swapIcons) const;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    /// Elder mana buys a ship for good; everything else only charters it.
    [[nodiscard]] bool IsCharter() const;
    void Deliver(int amount) const;
};

}  // namespace rz
