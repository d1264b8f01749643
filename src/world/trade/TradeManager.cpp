/*
 * Keeps the offer sets, the timer that discards them and the steps of an accepted trade. The panel
 * creates a set on demand; OnExecute removes it, which also ends its cooldown, and restarts the
 * timer. Ship offers follow a slower rhythm derived from RefreshCount, so the count is saved along
 * with the sets and the timer.
 */
#include "world/trade/TradeManager.h"

#include <algorithm>

#include "economy/tapping/TapManager.h"
#include "foundation/json/JsonExtensions.h"
#include "foundation/math/Arithmetic.h"
#include "foundation/translation/Trans.h"
#include "meta/notifications/NotificationManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "ui/sound/SoundManager.h"

namespace rz {

TradeManager::TradeManager() : RefreshTimer(TRADE_REFRESH_CYCLE, [this] { OnExecute(); }) {}

const Sprite* TradeManager::TradeTypeToIcon(EnumTradeType type) {
    return Instance()->Icons[type]->Icon();
}

HashSet<EnumTradeType> TradeManager::AcceptedTrades() const {
    HashSet<EnumTradeType> types;
    for (const auto& [type, trade] : Trades) {
        if (trade.AcceptedTrade) types.Add(type);
    }
    return types;
}

int TradeManager::RefreshesThatSpareShips() const {
    // With a count of 0 this is (3 - 0) % 3 = 0, so the coming refresh discards the ships; a count
    // of 1 gives 2 and a count of 2 gives 1. The last modulo turns the 3 into 0.
    return (SHIP_OFFER_CYCLES - Helper::WrapIndex(RefreshCount, SHIP_OFFER_CYCLES)) % SHIP_OFFER_CYCLES;
}

float TradeManager::SecondsToRefresh(EnumTradeType type) const {
    const int skipped = type == EnumTradeType::CoinToShip ? RefreshesThatSpareShips() : 0;
    // For ships at a count of 1, two skipped refreshes add 2 * 28800 = 57600 seconds.
    return RefreshTimer.SecondsToNextExecution() + static_cast<float>(skipped * TRADE_REFRESH_CYCLE);
}

void TradeManager::OnExecute() {
    for (const EnumTradeType type : Trades.Keys()) {
        if (type != EnumTradeType::CoinToShip || RefreshesThatSpareShips() == 0) Trades.Remove(type);
    }
    // Raised after the loop, which has to decide by the old count. The sum is made in 64 bits, so
    // it cannot overflow before Saturate.
    RefreshCount = Saturate(std::int64_t{RefreshCount} + 1);
    RefreshTimer.Start();
}

void TradeManager::OnResearch(EnumResearch research) {
    if (research != EnumResearch::TradingCoinBoost) return;
    for (auto& [type, trade] : Trades) trade.ApplyCoinBoost();
}

void TradeManager::Reset() {
    Trades.Clear();
    RefreshCount = 0;
    RefreshTimer.Reset();
}

int TradeManager::PossibleVolume(const Trade& trade, const TradeOffer& offer) {
    return std::min({trade.TradeVolume(offer), offer.StorableTrades(), offer.AffordableTrades()});
}

void TradeManager::AcceptOffer(Trade& trade, const TradeOffer& offer, std::optional<Vec2i> coordinate) {
    // The panel's figures are a frame old: the stock may have changed, or this may be a second click.
    if (trade.AcceptedTrade || !offer.CanAccept()) return;
    const int volume = trade.HasTradeVolume(offer) ? std::min(TradeVolume, PossibleVolume(trade, offer)) : 1;
    if (volume <= 0) return;

    StatisticsManager::Current()->AcceptedTrades.Inc(trade.TradeType);
    PlayTrade();
    const bool succeeded = offer.Accept(volume);
    // Has to precede the marking of this trade, or the list would never be empty. A notification
    // is thus prepared only if no set was on cooldown yet.
    if (AcceptedTrades().IsEmpty()) NotifyOfRefresh();
    trade.AcceptedTrade = true;

    if (!coordinate) return;
    // If Accept reports failure, the cost is shown as a loss: a single stake of 50 coins appears
    // as -50.
    const AnyItem gain = succeeded ? AnyItem(offer.Product, volume * offer.Product.Amount)
                                   : AnyItem(offer.Cost, -volume * offer.Cost.Amount);
    TapManager::Instance()->ShowGain(*coordinate, gain);
}

void TradeManager::NotifyOfRefresh() const {
    NotificationManager::Instance()->PrepareNotification(
        EnumNotificationChannel::Trading, Trans::Translate("Strings", "Notifications/Trading/Available/Caption"),
        Trans::Translate("Strings", "Notifications/Trading/Available/Text"),
        DateTime::Now().AddSeconds(RefreshTimer.SecondsToNextExecution()));
}

void TradeManager::PlayTrade() const {
    SoundManager::Instance()->PlayClipAtPoint(TradeSound, {.Channel = "UI"});
}

void TradeManager::WriteAsJson(JsonWriter& writer) const {
    WriteObjectDictionary(writer, "Trades", Trades);
    WritePropertyNameAndObject(writer, "RefreshTimer", RefreshTimer);
    WritePropertyNameAndValue(writer, "RefreshCount", RefreshCount);
}

void TradeManager::LoadFromJson(const JsonValue& json) {
    Trades.Clear();
    RefreshCount = AsValue(json, "RefreshCount", 0);
    DeserializeObjectDictionary(json, "Trades", Trades);
    RefreshTimer.LoadFromJson(AsObject(json, "RefreshTimer"));
    // Set after loading, so that the constant has the last word on the cooldown.
    RefreshTimer.SetCooldown(TRADE_REFRESH_CYCLE);
    // Otherwise a save without a running timer would keep its offers on cooldown for ever.
    if (!RefreshTimer.IsWaitingForExecution()) RefreshTimer.Reset();
}

}  // namespace rz
