#pragma once

#include <optional>

#include "core/clock/GameTimer.h"
#include "core/content/EnumResearch.h"
#include "foundation/Singleton.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/collections/HashSet.h"
#include "foundation/collections/ListWithDictionary.h"
#include "platform/base/Geometry.h"
#include "world/trade/Trade.h"
#include "world/trade/TradeTypeIcon.h"

namespace rz {

struct SoundClip;

/// Keeps one set of offers for each trade type: made when a trading post of the type is first shown, and discarded at
/// the next refresh. It also fills the trading section of the selection panel.
class TradeManager final : public Singleton<TradeManager>, public IJsonSerializableObject {
public:
    /// The seconds between two refreshes.
    static constexpr int TRADE_REFRESH_CYCLE = 8 * 60 * 60;
    /// The `TradeVolume` that the panel cuts down to whatever is possible.
    static constexpr int AS_MANY_AS_POSSIBLE = 10000;

    ListWithDictionary<EnumTradeType, TradeTypeIcon> Icons;
    const SoundClip* TradeSound = nullptr;
    GameTimer RefreshTimer;
    int RefreshCount = 0;
    Dictionary<EnumTradeType, Trade> Trades;

    int SelectedTradeIndex = 0;
    bool IsCollapsed = true;
    /// The number of trades that the next acceptance makes.
    int TradeVolume = AS_MANY_AS_POSSIBLE;

    TradeManager();

    /// Throws for a type without an icon record.
    [[nodiscard]] static const Sprite* TradeTypeToIcon(EnumTradeType type);

    /// The types whose offers are on cooldown.
    [[nodiscard]] HashSet<EnumTradeType> AcceptedTrades() const;
    [[nodiscard]] float SecondsToRefresh(EnumTradeType type) const;

    /// Trades as much of `TradeVolume` as can be paid and stored, and shows the gain at the coordinate.
    void AcceptOffer(Trade& trade, const TradeOffer& offer, std::optional<Vec2i> coordinate = {});
    /// The refresh.
    void OnExecute();
    void OnResearch(EnumResearch research);
    void Reset();
    void PlayTrade() const;

    /// Takes the value of the slider.
    void SetTradeVolume(float value);
    void SetTradeIndex(int index);
    void OnOpenFieldPanel();
    void UpdateLiveBindings(LiveBindingNode& node, EnumTradeType type, std::optional<Vec2i> coordinate,
                            bool collapsible);

    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

private:
    /// The ship offers are discarded only at every third refresh.
    static constexpr int SHIP_OFFER_CYCLES = 3;

    /// The most trades that the limit, the funds and the room allow now.
    [[nodiscard]] static int PossibleVolume(const Trade& trade, const TradeOffer& offer);
    /// How many of the coming refreshes leave the ship offers as they are.
    [[nodiscard]] int RefreshesThatSpareShips() const;
    void NotifyOfRefresh() const;

    void UpdateCollapsedOffers(LiveBindingNode& node, const Trade& trade);
    void UpdateOffers(LiveBindingNode& node, Trade& trade, std::optional<Vec2i> coordinate);
    void UpdateVolumeControls(LiveBindingNode& node, const Trade& trade, const TradeOffer& offer);
};

}  // namespace rz
