/*
 * Tests trade routes from the order list of a waypoint up to the dialog that edits them. The
 * fixture provides two islands, Home and Colony, with storage and empty stocks; helpers add a
 * route and put ships on it, and time passes through Away, Restart or single cargo cycles. Dialog
 * tests go through Click, which works on the bindings in Panel, and then inspect the route
 * objects. Since goods are only moved, stocks and ship slots together show what a route has done.
 */
#include "world/WorldTest.h"
#include "world/routes/RouteManager.h"

namespace rz {
namespace {

using testing::ElementsAre;
constexpr EnumResource WOOD = EnumResource::Wood;
constexpr EnumResource PLANK = EnumResource::Plank;

class RouteTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AddIsland();
        // Home comes last so that it is the active island when a test begins.
        for (Island* island : {&Colony(), &Home()}) {
            // Caps are not saved, so room that is to last must come from buildings.
            Islands().SetIslandActive(island);
            // The meadow covers exactly the two cells, (5, 5) and (5, 6), on which the storehouses
            // are built.
            MakeMeadow({5, 5, 1, 2});
            for (const int y : {5, 6}) Build("Storehouse", {5, y});
            for (const EnumResource good : {WOOD, PLANK}) SetStock(good, 0, *island);
        }
    }

    static RouteManager& Routes() { return *RouteManager::Instance(); }
    // The colony is found by its position in the list, so it must be the second island, and the
    // helper must not be used once that island is removed.
    static Island& Colony() { return *Islands().Islands.at(1); }

    static Route& SimpleRoute(Cargo cargo) {
        Route& route = *Routes().CreateRoute(true);
        route.SimpleFromWaypoint()->Island = &Home();
        route.SimpleToWaypoint()->Island = &Colony();
        route.SetSimpleTransportedGood(cargo);
        return route;
    }
    // A stop may be nullptr, which gives a waypoint without an island.
    static Route& RouteThrough(std::initializer_list<Island*> stops) {
        Route& route = *Routes().CreateRoute(false);
        for (Island* island : stops) route.AddWaypoint(island);
        return route;
    }
    static Ship& AddShipTo(Route& route, EnumShip type = EnumShip::Merchant0) {
        Ship& ship = AddShip(type);
        ship.AssignToRoute(&route);
        return ship;
    }

    /// Refreshes the dialog, calls the command, and refreshes again.
    void Click(std::string_view path) {
        // The refresh beforehand brings the rows up to date with changes made directly on the
        // objects, so that the path can be found; the one afterwards lets the next lookup see the
        // effect.
        Routes().UpdateLiveBindings(Panel);
        At(path).InvokeEvent();
        Routes().UpdateLiveBindings(Panel);
    }
};

TEST_F(RouteTest, CarriesGoodsThroughSavesAndAbsencesWithoutLosingOrMakingAny) {
    // The ship holds 120, two slots of 60, so 150 is one full load and a remainder of 30.
    SetStock(WOOD, 150);
    AddShipTo(SimpleRoute(WOOD));
    // The ship is looked up on every call, because a reference taken before Restart may not
    // outlive it.
    const auto aboard = [] { return SumF(Fleet().Ships.front()->Slots, &ShipSlot::Balance); };
    for (int hour = 0; hour < 8; ++hour) {
        // Even rounds save and load as well as letting the hour pass; odd rounds only let it pass.
        hour % 2 == 0 ? Restart(3600) : Away(3600);
        ASSERT_EQ(Stock(WOOD) + aboard() + Stock(WOOD, Colony()), 150) << hour;
    }
    // The second load never gets full, so the ship waits for more.
    EXPECT_EQ(std::pair(Stock(WOOD, Colony()), aboard()), std::pair(120, 30));
    EXPECT_EQ(Fleet().Ships.front()->Island(), &Home());
    EXPECT_EQ(StatisticsManager::Current()->ShipsOnRoute, 1);
}

TEST_F(RouteTest, AShipSailsOneCycleAfterItsOrdersAndWaitsUntilItIsEmpty) {
    Home().Units->Transact(EnumUnit::Militia, 10);
    const int militia = Home().Units->UnitCount(EnumUnit::Militia);
    Route& route = SimpleRoute(EnumUnit::Militia);
    route.SimpleFromWaypoint()->WaitUntilFull = false;
    // Room is left for exactly one more militia unit, so the delivery stalls after the first.
    Colony().Units->Transact(EnumUnit::Militia, Colony().Units->FreeSpace(EnumUnit::Militia) - 1);
    Ship& ship = AddShipTo(route);

    // The first cargo cycle only loads; the ship leaves in the second, and from then on Island()
    // already names its destination.
    Home().OnCargoExecute();
    EXPECT_THAT(Balances(ship), ElementsAre(militia, 0));
    EXPECT_EQ(ship.Island(), &Home());
    Home().OnCargoExecute();
    EXPECT_EQ(ship.Island(), &Colony());
    EXPECT_FALSE(ship.HasArrivalNotification());
    Away(VOYAGE + 5 * CARGO_CYCLE);
    // One unit went ashore and the rest stayed aboard. Despite five cycles the ship still holds to
    // this stop, since it may not leave before it is empty.
    EXPECT_THAT(Balances(ship), ElementsAre(militia - 1, 0));
    EXPECT_EQ(ship.CurrentWaypoint(), route.SimpleToWaypoint());
}

TEST_F(RouteTest, IndexedOrdersWorkOnTheSlotOfTheirKindsCount) {
    Route& route = RouteThrough({&Home(), &Colony()});
    RouteWaypoint& stop = *route.Waypoints[0];
    stop.UseIndex = stop.WaitUntilFull = true;
    // False is an order to unload and true one to load, and each kind is counted by itself. So
    // planks are loaded into slot 0, while wood, the second unloading order, is taken from slot 1.
    stop.AddAction(PLANK, false);
    stop.AddAction(PLANK, true);
    stop.AddAction(WOOD, false);
    SetStock(PLANK, 20);
    Ship& ship = AddShipTo(route);
    // The 90 wood fill slot 0 with 60 and put 30 into slot 1. Only those 30 are unloaded, as the
    // planks' unloading order finds wood in slot 0.
    ship.LoadResource(WOOD, 90);

    EXPECT_FALSE(ship.ExecuteWaypointActions()) << "slot 0 holds wood, so there is nothing to wait for";
    EXPECT_THAT(Balances(ship), ElementsAre(60, 0));
    stop.ClearCargoAfterUnloading = true;
    // True means that the ship has to wait. Clearing throws the 60 wood overboard, so the stock
    // stays at 30; the 20 planks then go into slot 0 and do not fill it.
    EXPECT_TRUE(ship.ExecuteWaypointActions());
    EXPECT_THAT(Balances(ship), ElementsAre(20, 0));
    EXPECT_EQ(Stock(WOOD), 30);
}

TEST_F(RouteTest, StopsOutOfReachAreSkippedAndAFinishedRouteLetsItsShipsGo) {
    Island& south = AddIsland(EnumRegion::Southern);
    Route& route = RouteThrough({&south, nullptr, &Colony()});
    Ship& coaster = AddShipTo(route, EnumShip::Fast0);
    // The southern stop is out of this ship's reach and the next has no island, so it starts at
    // the third.
    EXPECT_EQ(coaster.Island(), &Colony());
    EXPECT_TRUE(Routes().ReachableRoutes(coaster).empty());
    EXPECT_FALSE(route.IsCrossRegion()) << "the two regions are not neighbours in the list";

    route.UnassignShipsAfterCompletion = true;
    Away(VOYAGE);
    EXPECT_TRUE(coaster.IsIdle());

    Ship& stranded = AddShipTo(RouteThrough({&south}), EnumShip::Fast0);
    // A ship that can reach no stop keeps its route but has no current waypoint.
    EXPECT_TRUE(stranded.HasRoute());
    EXPECT_EQ(stranded.CurrentWaypoint(), nullptr);
}

TEST_F(RouteTest, LosingAnIslandOrTheRouteFreesTheShips) {
    Route& route = RouteThrough({&Colony(), &Home()});
    Ship& ship = AddShipTo(route);
    ASSERT_TRUE(Routes().IsPartOfAnyRoute(&Colony()));
    Away(100);
    Islands().RemoveIsland(&Colony());
    // The waypoint stays in the route, marked invalid, and the ship turns to the stop that is
    // left.
    EXPECT_TRUE(route.Waypoints[0]->Invalid());
    EXPECT_EQ(ship.Island(), &Home());

    Routes().SelectRoute(&route);
    Click("SelectedRoute/OnDelete");
    At("SelectedRoute/OnDelete").InvokeEvent();
    EXPECT_FALSE(Routes().HasRoutes());
    EXPECT_FALSE(ship.HasRoute());
    EXPECT_TRUE(ship.HasArrivalNotification());
    EXPECT_EQ(StatisticsManager::Current()->ShipsOnRoute, 0);
    // Deleting the route must also give back the berths its ships held, or they would stay
    // blocked.
    EXPECT_FALSE(AnyF(Home().ShipCargoAnchorPoints, &AnchorPoint::IsTaken));
}

TEST_F(RouteTest, EstimatesItsRoundTripAndCapacity) {
    Route& route = SimpleRoute(WOOD);
    // A route without a ship counts as invalid; the ship added in the next line is what changes
    // that.
    EXPECT_TRUE(route.IsInvalid());
    EXPECT_EQ(route.RoundTripTime(AddShipTo(route)), 16800);
    // The load of 120 is divided by 280, which is the round trip of 16800 over 60, so capacity is
    // an amount per 60 units of trip time.
    EXPECT_FLOAT_EQ(route.Capacity(), 120.0f / 280);
    EXPECT_FALSE(route.IsInvalid());
}

TEST_F(RouteTest, SurvivesASaveAndReadsTheSingleListOfOlderOnes) {
    const std::string simple = ToJson(SimpleRoute(WOOD));
    Route& complex = RouteThrough({&Colony(), nullptr});
    complex.Waypoints[0]->AddAction(EnumUnit::Militia, false);
    complex.Waypoints[0]->UseIndex = true;
    // The older form keeps both kinds in one list. The complex route is put first so that the
    // reader has to sort them by kind; doubled braces are literal ones in fmt.
    const std::string older = fmt::format(R"({{"Routes":[{},{}]}})", ToJson(complex), simple);
    const std::string saved = ToJson(Routes());
    Restart();
    EXPECT_EQ(ToJson(Routes()), saved);
    Routes().LoadFromJson(JsonValue::Parse(older));
    EXPECT_EQ(ToJson(Routes()), saved);
    EXPECT_THROW(Routes().LoadFromJson(JsonValue::Parse(R"({"SimpleRoutes":[]})")), Error);
}

TEST_F(RouteTest, TheSimpleEditorSetsStopsGoodAndShips) {
    Ship& ship = AddShip();
    Fire("Routes/OnAddSimpleRoute");
    Route& route = *Routes().SelectedRoute;
    // The order of the clicks matters, as each opens or fills what the next one uses. The good is
    // chosen twice, first a resource and then a unit, so the second choice must replace the first.
    for (const char* command :
         {"FromIsland/OnClick", "FromIsland/Islands/1/OnSelect", "ToIsland/OnClick", "ToIsland/Islands/0/OnSelect",
          "Good/OnClick", "Good/IslandStorage/Resources/0/OnClick", "Good/OnClick", "Good/Tabs/1/OnSelect",
          "Good/IslandUnits/0/OnClick", "AssignableShipsByIsland/0/ShipsOfIsland/0/OnSelect"}) {
        Click(std::string("SelectedRoute/") + command);
    }
    EXPECT_EQ(std::pair(route.SimpleFromIsland(), route.SimpleToIsland()), std::pair(&Colony(), &Home()));
    EXPECT_TRUE(route.SimpleTransportedGood().IsUnit());
    // All seven orders carry the same unit, which is why the route still lists one transported
    // good.
    EXPECT_EQ(route.SimpleToWaypoint()->Actions.size(), 7U);
    EXPECT_EQ(route.TransportedGoods().size(), 1U);
    EXPECT_EQ(ship.Route.Get(), &route);
    EXPECT_FALSE(Flag("SelectedRoute/HasAssignableShips"));

    Click("SelectedRoute/OnConvertFromSimple");
    EXPECT_EQ(std::pair(Routes().SimpleRouteCount(), Routes().ComplexRouteCount()), std::pair(0, 1));
    EXPECT_EQ(Rows("SelectedRoute/Waypoints/0/Actions"), 8) << "seven orders and the waiting";
}

TEST_F(RouteTest, TheWaypointEditorCopiesAndRemovesOrdersByIdentity) {
    Route& route = RouteThrough({&Home()});
    route.Waypoints[0]->AddAction(WOOD, true);
    Routes().SelectRoute(&route);
    Click("SelectedRoute/OnToggleShowAddWaypoint");
    Click("SelectedRoute/Islands/Islands/1/OnSelect");
    RouteWaypoint& added = *route.Waypoints.at(1);
    Click("SelectedRoute/Waypoints/0/Actions/0/OnClick");
    Click("SelectedRoute/Waypoints/0/Actions/0/OnClick");
    ASSERT_EQ(added.Actions.size(), 2U);
    // A copied order changes direction: what is loaded at the first stop is unloaded at the added
    // one.
    EXPECT_FALSE(added.HasAction(true));
    EXPECT_EQ(Number("SelectedRoute/SelectedWaypoint/Actions/1/Index"), 2);

    // The same command is called twice without a refresh between. The second call refers to an
    // order that is already gone and must not remove the one that moved into its place.
    At("SelectedRoute/SelectedWaypoint/Actions/0/OnClick").InvokeEvent();
    At("SelectedRoute/SelectedWaypoint/Actions/0/OnClick").InvokeEvent();
    EXPECT_EQ(added.Actions.size(), 1U);

    Click("SelectedRoute/SelectedWaypoint/OnToggleWaitUntilFull");
    Click("SelectedRoute/SelectedWaypoint/OnToggleClearCargoAfterUnloading");
    EXPECT_FALSE(added.WaitUntilFull);
    Click("SelectedRoute/SelectedWaypoint/OnOrderEarlier");
    // Moving a stop reorders the pointers and not the waypoints, so the reference remains valid
    // until the deletion below.
    EXPECT_EQ(route.Waypoints[0].get(), &added);
    Click("SelectedRoute/SelectedWaypoint/OnDelete");
    // The toggle is called after its waypoint was deleted, and the remaining stop must be left as
    // it is.
    At("SelectedRoute/SelectedWaypoint/OnToggleUseIndex").InvokeEvent();
    EXPECT_EQ(route.Waypoints.size(), 1U);
}

TEST_F(RouteTest, TheFilterOffersWhatTheRoutesCarryAndWhatAilsThem) {
    AddShipTo(SimpleRoute(WOOD));
    // This route has a single stop and no ship, which makes it the one broken route the filter
    // counts.
    RouteThrough({&Colony()}).Waypoints[0]->AddAction(PLANK, true);
    Click("Tabs/2/OnSelect");
    // At the current island, broken, wood, planks.
    ASSERT_EQ(Rows("FilterItems"), 4);
    EXPECT_EQ(Text("FilterItems/1/Text"), "1");
    EXPECT_EQ(Text("FilterItems/2/Text"), "");
    EXPECT_TRUE(Flag("FilterItems/2/Highlight"));
    EXPECT_FALSE(Flag("FilterItems/3/Highlight"));

    Click("FilterItems/1/OnClick");
    EXPECT_EQ(Rows("Routes"), 1);
    EXPECT_EQ(Number("Routes/0/State"), 1);
    // The reset comes first so that the wood filter acts alone and finds the working route.
    Click("OnResetFilter");
    Click("FilterItems/2/OnClick");
    EXPECT_EQ(Number("Routes/0/State"), 2);
}

}  // namespace
}  // namespace rz
