/*
 * Tests the market's offers from the panel to the stock. Show selects an offer and writes the
 * panel, and Accept presses the button of the panel last written, so a test can change the stock
 * between the two to imitate a stale click. SetOwned and Owned treat resources and units alike,
 * which lets one loop run through every type of trade. Refreshes are tested by letting whole
 * cycles pass.
 */
#include "economy/population/PopulationManager.h"
#include "meta/notifications/NotificationManager.h"
#include "world/WorldTest.h"
#include "world/trade/TradeManager.h"

namespace rz {
namespace {

using enum EnumTradeType;
constexpr EnumResource COIN = EnumResource::Coin;
constexpr EnumResource WOOD = EnumResource::Wood;
constexpr int REFRESH = TradeManager::TRADE_REFRESH_CYCLE;

class TradeTest : public WorldTest {
protected:
    static TradeManager& Market() { return *TradeManager::Instance(); }

    Trade& Show(EnumTradeType type, int offer = 0) {
        // The index is set first because the panel is written for the selected offer.
        Market().SetTradeIndex(offer);
        Market().UpdateLiveBindings(Panel, type, Vec2i{5, 5}, false);
        return Market().Trades.At(type);
    }
    void Accept() { At("OnAccept").InvokeEvent(); }

    static int Owned(const AnyItem& item) {
        if (item.IsShip()) return Fleet().Count(ShipManager::GetShipData(item.Ship));
        return item.IsUnit() ? Home().Units->UnitCount(item.Unit) : Stock(item.Resource);
    }
    // Ships are left as they are, so a test must add those already in the fleet to what it
    // expects.
    static void SetOwned(const AnyItem& item, int amount) {
        if (item.IsResource()) SetStock(item.Resource, amount);
        if (item.IsUnit()) Home().Units->Transact(item.Unit, amount - Owned(item));
    }
    static void SetMilitia(int count) {
        // The caps are raised first so that the count fits.
        Home().Units->ChangeAllCaps(1000);
        SetOwned({EnumUnit::Militia, 0}, count);
    }
};

TEST_F(TradeTest, EveryOfferOfEveryTypeCanBeAccepted) {
    PopulationManager::Instance()->Cheat();
    for (const EnumResearch research :
         {EnumResearch::UnitApprentice, EnumResearch::UnitAdept, EnumResearch::UnitArchmage})
        Research(research);
    Home().Storage->ChangeAllCaps(100);
    Home().Units->ChangeAllCaps(100);
    for (const EnumTradeType type : EnumValues<EnumTradeType>()) {
        if (type == None) continue;
        Trade& trade = Show(type);
        // The research above opens the higher units; without it fewer offers may be available.
        EXPECT_EQ(trade.AvailableOffers().size(), type == SlingersToMaterial ? 4U : 5U) << EnumName(type);
        for (int index = 0; HasIndex(trade.Offers, index); ++index) {
            SCOPED_TRACE(fmt::format("{} {}", EnumName(type), index));
            const TradeOffer& offer = trade.Offers[index];
            const int volume = trade.HasTradeVolume(offer) ? 3 : 1;
            // The same trade is used for each of its offers, and an accepted one would refuse the
            // next.
            trade.AcceptedTrade = false;
            // The product is cleared before the cost is set. In a coin gamble both are the same
            // stock, and the other order would leave nothing to pay with.
            SetOwned(offer.Product, 0);
            SetOwned(offer.Cost, volume * offer.Cost.Amount);
            const int expected = (offer.Product.IsShip() ? Owned(offer.Product) : 0) + volume * offer.Product.Amount;
            Show(type, index);
            Accept();
            EXPECT_TRUE(trade.AcceptedTrade);
            if (offer.HasProbability()) {
                // A lost gamble leaves nothing, as the whole stock was staked.
                EXPECT_THAT(Stock(COIN), testing::AnyOf(0, expected));
            } else {
                EXPECT_EQ(std::pair(Owned(offer.Cost), Owned(offer.Product)), std::pair(0, expected));
            }
            if (offer.Product.IsShip()) {
                // Ships bought with coins are only chartered; those from other trades stay.
                EXPECT_EQ(Fleet().Ships.back()->IsChartered(), type == CoinToShip);
            }
        }
    }
    EXPECT_THROW(Trade{None}, Error);
}

TEST_F(TradeTest, AGambleIsWonAsOftenAsItPromises) {
    const TradeOffer gamble = Trade(CoinToCoin).Offers[3];
    int wins = 0;
    for (int round = 0; round < 2000; ++round) wins += gamble.Accept(1) ? 1 : 0;
    // One win in four makes 500. The spread is about 19, so 70 allows for more than three times
    // that.
    EXPECT_NEAR(wins, 500, 70);
}

TEST_F(TradeTest, ThePlayerNeverPaysForGoodsThatFindNoRoom) {
    Grant(EnumCustodian::BetterTrading);
    SetMilitia(200);
    // With the perk a soldier brings 2 wood, so room for 101 limits the trade to 50 soldiers. They
    // bring 100, and the last place stays empty.
    SetCap(WOOD, 101);
    SetStock(WOOD, 0);
    Show(MilitiaToMaterial);
    EXPECT_EQ(Text("TradeLimit"), "50/50");
    EXPECT_EQ(Text("Cost"), "50/200");
    Accept();
    EXPECT_EQ(std::pair(Home().Units->UnitCount(EnumUnit::Militia), Stock(WOOD)), std::pair(150, 100));
}

TEST_F(TradeTest, AStaleClickBuysOnlyWhatCanBePaidAndOnlyOnce) {
    SetMilitia(20);
    SetStock(WOOD, 0);
    Show(MilitiaToMaterial);
    // The panel still shows what 20 soldiers could buy, but the trade has to go by the 4 that are
    // left.
    SetMilitia(4);
    Accept();
    EXPECT_EQ(Stock(WOOD), 4);

    SetMilitia(20);
    Accept();
    // Neither a repeated click nor one after this call may trade again, though there are soldiers
    // enough.
    Market().OnExecute();
    Accept();
    EXPECT_EQ(Stock(WOOD), 4);
    EXPECT_EQ(StatisticsManager::Current()->AcceptedTrades[MilitiaToMaterial], 1);
}

TEST_F(TradeTest, ThePanelGoesFromCollapsedOverTheSliderToItsCooldown) {
    SetStock(COIN, 100);
    Market().OnOpenFieldPanel();
    Market().UpdateLiveBindings(Panel, CoinToCreativity, {}, true);
    EXPECT_EQ(Rows("CollapsedOffers"), 1) << "only the first tier is reached";
    At("CollapsedOffers/0/OnClick").InvokeEvent();
    Market().UpdateLiveBindings(Panel, CoinToCreativity, {}, true);
    // At 4 coins a piece, 100 coins pay for 25.
    EXPECT_EQ(Number("TradeLimit"), 25);
    At("OnSliderChanged").InvokeEventWithFloatParameter(2.5f);
    Market().UpdateLiveBindings(Panel, CoinToCreativity, {}, true);
    // The slider's 2.5 counts as 2 pieces, hence 2 * 4 = 8.
    EXPECT_EQ(Text("Cost"), "8");
    Accept();
    Show(CoinToCreativity);
    EXPECT_TRUE(Flag("ShowCooldown") && !Flag("ShowOffers"));

    Show(CoinToCoin, 3);
    // The fourth offer is out of reach at this tier, so the selection falls back to the first.
    EXPECT_EQ(Market().SelectedTradeIndex, 0);
    Accept();
    EXPECT_EQ(Market().AcceptedTrades().Count(), 2);
    // Two trades were accepted, but they share one pending notification.
    EXPECT_EQ(NotificationManager::Instance()->PendingNotifications.size(), 1U);
}

TEST_F(TradeTest, BoostsRaiseOnlyBulkOffersAndReachExistingOnes) {
    const Trade& existing = Show(ArchmageTrading);
    Research(EnumResearch::TradingCoinBoost);
    Research(EnumResearch::TradingVolumeBoost);
    // The trade was made before the research and must still show the boosted amount.
    EXPECT_EQ(existing.Offers[0].Product.Amount, 17);

    Grant(EnumCustodian::BetterTrading);
    const Trade fresh(ArchmageTrading);
    // The perk doubles the 17.
    EXPECT_EQ(fresh.Offers[0].Product.Amount, 34);
    EXPECT_EQ(fresh.DefaultTradeLimit(), 220);
    // An offer without a volume is traded singly and keeps its amount in spite of both boosts.
    EXPECT_EQ(std::pair(fresh.TradeVolume(fresh.Offers[2]), fresh.Offers[2].Product.Amount), std::pair(1, 1));
    EXPECT_EQ(Trade(CoinToCoin).Offers[0].Product.Amount, 100);
}

TEST_F(TradeTest, OffersSurviveASaveAndShipOffersTwoRefreshesOfThree) {
    // One cycle passes first, so that the three cycles of a ship offer are counted from the offer
    // itself and not from the start of the game.
    Away(REFRESH);
    Show(CoinToShip).AcceptedTrade = true;
    Show(ArchmageTrading);
    Show(CoinToCoin);
    EXPECT_EQ(Market().SecondsToRefresh(CoinToShip) - Market().SecondsToRefresh(CoinToCoin), 2 * REFRESH);
    const std::string saved = ToJson(Market());
    Restart();
    EXPECT_EQ(ToJson(Market()), saved);

    Away(2 * REFRESH);
    EXPECT_EQ(Market().Trades.Keys(), std::vector{CoinToShip});
    EXPECT_TRUE(Market().Trades[CoinToShip].AcceptedTrade);
    Away(REFRESH);
    EXPECT_TRUE(Market().Trades.IsEmpty());

    Market().LoadFromJson(JsonValue::Parse(R"({"Trades":[]})"));
    // A save without a timer must still leave the next refresh scheduled.
    EXPECT_TRUE(Market().RefreshTimer.IsWaitingForExecution());
}

}  // namespace
}  // namespace rz
