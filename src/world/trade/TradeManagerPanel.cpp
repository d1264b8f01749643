/*
 * Fills the trading section of the selection panel and handles its clicks. UpdateLiveBindings
 * fetches or creates the set of the type, then shows the cooldown, the collapsed row of offers or
 * the full offers with their volume controls. The selected index, the volume and the collapsed
 * state are shared by all trade types, so the index is checked against the current set at each
 * update.
 */
#include <algorithm>

#include "foundation/Helper.h"
#include "foundation/TypeExtensions.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/translation/Trans.h"
#include "world/trade/TradeManager.h"

namespace rz {

void TradeManager::SetTradeVolume(float value) {
    // Only the lower end is enforced here. UpdateVolumeControls cuts the value to the limit at the
    // next update, and AcceptOffer does so once more.
    TradeVolume = std::max(0, RoundToInt(value));
}

void TradeManager::SetTradeIndex(int index) {
    SelectedTradeIndex = index;
    // Drops the volume that was cut down for the offer selected before; the next update lowers it
    // to what the new one allows.
    TradeVolume = AS_MANY_AS_POSSIBLE;
    IsCollapsed = false;
}

void TradeManager::OnOpenFieldPanel() {
    TradeVolume = AS_MANY_AS_POSSIBLE;
    IsCollapsed = true;
}

void TradeManager::UpdateLiveBindings(LiveBindingNode& node, EnumTradeType type, std::optional<Vec2i> coordinate,
                                      bool collapsible) {
    Trade& trade = Trades.ContainsKey(type) ? Trades.At(type) : Trades.Add(type, Trade(type));
    // Catches an index left from another trade type and one whose tier is not reached. The
    // fallback goes through SetTradeIndex, so it also resets the volume and expands the panel.
    if (!HasIndex(trade.Offers, SelectedTradeIndex) || !trade.Offers[SelectedTradeIndex].TierRequirementMet())
        SetTradeIndex(0);

    const bool isOnCooldown = node.IfUpdateBool(trade.AcceptedTrade, "ShowCooldown");
    const bool showsCollapsed = node.IfUpdateBool(!isOnCooldown && collapsible && IsCollapsed, "ShowCollapsed");
    // Exactly one of the three views is on, as this flag is what the other two leave.
    node.UpdateBool(!isOnCooldown && !showsCollapsed, "ShowOffers");
    if (isOnCooldown) {
        node.UpdateString(Helper::SecondsToHumanTimeString(SecondsToRefresh(type)), "TimeToRefresh");
    } else if (showsCollapsed) {
        UpdateCollapsedOffers(node, trade);
    } else {
        const std::string timeLeft = Helper::SecondsToTimeString(SecondsToRefresh(type));
        node.UpdateString(Trans::TranslateFormat("Strings", "Trading/RefreshsIn", timeLeft), "TimeToRefresh");
        UpdateOffers(node, trade, coordinate);
    }
}

void TradeManager::UpdateCollapsedOffers(LiveBindingNode& node, const Trade& trade) {
    const auto updateOffer = [&](LiveBindingNode& child, const TradeOffer* offer, int index) {
        UIHelper::UpdateMultiIconNode(child, offer->ShownIcon(), trade.TradeType == EnumTradeType::CoinToShip)
            .UpdateInt(UIHelper::ButtonStateFromBool(false, !offer->CanAccept(), true), "State")
            .UpdateEvent([this, index] { SetTradeIndex(index); }, "OnClick");
    };
    node.UpdateEvent([this] { IsCollapsed = false; }, "OnExpand")
        .UpdateList(trade.AvailableOffers(), updateOffer, "CollapsedOffers");
}

void TradeManager::UpdateOffers(LiveBindingNode& node, Trade& trade, std::optional<Vec2i> coordinate) {
    const auto updateButton = [this](LiveBindingNode& child, const TradeOffer* offer, int index) {
        child.UpdateInt(UIHelper::ButtonStateFromBool(index == SelectedTradeIndex, !offer->CanAccept(), true), "State")
            .UpdateEvent([this, index] { SetTradeIndex(index); }, "OnClick");
    };
    node.UpdateObject(trade).UpdateList(trade.AvailableOffers(), updateButton, "Offers");
    // Still needed after the fallback to index 0, because a set can be empty if nothing could be
    // drawn for any tier.
    if (!HasIndex(trade.Offers, SelectedTradeIndex)) {
        node.UpdateBool(false, "HasTradeVolume").UpdateBool(false, "CanAccept");
        return;
    }

    const TradeOffer& offer = trade.Offers[SelectedTradeIndex];
    const bool isBulk = node.IfUpdateBool(trade.HasTradeVolume(offer), "HasTradeVolume");
    if (isBulk) UpdateVolumeControls(node, trade, offer);
    // Bound in any case, so that it never accepts the offer that was selected before.
    const auto accept = [this, index = SelectedTradeIndex, coordinate](Trade& shown) {
        // The offer is looked up by index when the click comes, so the handler keeps no reference
        // to an offer of its own.
        AcceptOffer(shown, shown.Offers[index], coordinate);
    };
    node.UpdateBool(offer.CanAccept() && (!isBulk || TradeVolume > 0), "CanAccept")
        .UpdateEvent(WhileAlive(trade, accept), "OnAccept");
}

void TradeManager::UpdateVolumeControls(LiveBindingNode& node, const Trade& trade, const TradeOffer& offer) {
    const int limit = PossibleVolume(trade, offer);
    // This only ever lowers the volume: 10000 becomes 40 at a limit of 40 and stays 40 if the
    // limit then rises to 60, until the player raises it or it is reset.
    TradeVolume = std::min(TradeVolume, limit);

    std::string cost = fmt::format("{0}", TradeVolume * offer.Cost.Amount);
    // Five trades at 3 units each with funds of 20 read "15/20"; a coin price shows just the
    // total.
    if (!offer.Cost.IsResource(EnumResource::Coin)) cost += fmt::format("/{0}", offer.Funds());
    UIHelper::UpdateMultiIconNode(node, offer.Product, "Product")
        .UpdateString(TradeVolume * offer.Product.Amount, "Product");
    UIHelper::UpdateMultiIconNode(node, offer.Cost, "Cost").UpdateString(cost, "Cost");

    node.T("TradeLimit").UpdateInt(limit).UpdateString(fmt::format("{0}/{1}", TradeVolume, limit));
    node.UpdateInt(TradeVolume, "TradeCount")
        .UpdateBool(TradeVolume < limit, "CanSetMax")
        .UpdateEvent([this, limit] { TradeVolume = limit; }, "OnSetMax")
        .UpdateEventWithFloatParameter([this](float value) { SetTradeVolume(value); }, "OnSliderChanged");
}

}  // namespace rz
