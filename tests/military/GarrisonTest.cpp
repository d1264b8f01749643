/*
 * Exercises the island's store of units and the ways units get into it: plain bookings, loading,
 * barracks and hired mercenaries. UnitStorage is the shared state, with counts, locked units and
 * caps; training and hiring are judged by what they add to it and take from its idle units. Away
 * lets time pass for training, and RunFrames lets the dialogs pick up changes.
 */
#include "core/entities/GameEntity.h"
#include "core/resources/InternalStorage.h"
#include "foundation/binding/LiveBindingManager.h"
#include "military/MilitaryGame.h"
#include "military/garrison/Barrack.h"
#include "platform/json/JsonValue.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {
namespace {

using enum EnumUnit;
using testing::ElementsAre;

class GarrisonTest : public MilitaryGame {
protected:
    void SetUp() override {
        // An archer costs 5 militia here, the number behind the barracks figures below.
        StartWithoutTutorial(
            {R"(Unit.Archer = { Use = "Archer", MilitaCost = 5, Accuracy = 0.7, FirstStrike = true })"});
        MakeMeadow({3, 3, 4, 4});
    }
};

TEST_F(GarrisonTest, BookingsStopAtTheCapAndAreAnnouncedOnlyWhenTheyAct) {
    int changes = 0;
    auto count = [&] { ++changes; };
    UnitStorage units;
    units.OnStorageChanged.Subscribe(Delegate<>::Refer(count));
    // An empty slot cannot go below zero, an amount of 0 is accepted even for an orc, and a full
    // slot takes no more. The one booking that acts, and is announced, is MAX_INT, cut to the cap
    // of 60.
    units.Transact(Militia, -1);
    units.Transact(OrcMilitia, 0);
    units.Transact(Militia, MAX_INT);
    units.Transact(Militia, 1);
    EXPECT_EQ(units.UnitCount(Militia), 60);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(units.CanTransact(OrcMilitia, 1));
    EXPECT_THROW(units.Transact(OrcMilitia, 1), Error);

    units.ChangeAllCaps(-10);
    units.Transact(Militia, 1);
    EXPECT_EQ(units.UnitCount(Militia), 60) << "a lowered cap removes nobody";

    int paid = 0;
    // With 54 of 60 locked, 6 are idle, so a request for 8 pays 6. Transact does reach locked
    // units: it takes the remaining 54 down to 50, below the number locked, and PayPossible then
    // has nothing to give.
    units.LockUnits(Militia, 54);
    EXPECT_TRUE(units.PayPossible(Militia, 8, paid));
    EXPECT_EQ(paid, 6);
    units.Transact(Militia, -4);
    EXPECT_FALSE(units.PayPossible(Militia, 8, paid));
    EXPECT_EQ(units.UnitCount(Militia), 50);
}

TEST_F(GarrisonTest, LoadingSkipsForeignSlotsAndRefusesBrokenOnes) {
    const auto load = [](int key, int type, int count) {
        // Doubled braces are literal ones for fmt; load(1, 1, 500) yields
        // {"Units":[{"key":1,"value":{"Type":1,"Count":500,"Busy":0}}]}.
        Garrison().LoadFromJson(JsonValue::Parse(
            fmt::format(R"({{"Units":[{{"key":{},"value":{{"Type":{},"Count":{},"Busy":0}}}}]}})", key, type, count)));
    };
    // Foreign keys are passed over, and a count above the cap is kept. Under a known key, a
    // negative count, an unknown type or a type that differs from the key throws.
    load(101, 101, 5);
    load(-7, -7, 5);
    load(1, 1, 500);
    EXPECT_EQ(Garrison().UnitCount(Militia), 500);
    EXPECT_THROW(load(2, 2, -1), Error);
    EXPECT_THROW(load(2, 9999, 1), Error);
    EXPECT_THROW(load(2, 5, 1), Error);
}

TEST_F(GarrisonTest, AnExtensionCountsWhileItStandsAndThroughALoad) {
    const int cap = Garrison().SharedCap();
    Build("Garrison", {4, 4});
    // Loading must not add the extension's 20 a second time.
    Restart();
    EXPECT_EQ(Garrison().Cap(Knight), cap + 20);
    ActiveIsland().GetField({4, 4})->Clear();
    EXPECT_EQ(Garrison().Cap(Knight), cap);
    // The record keeps the highest cap even after the extension has gone.
    EXPECT_EQ(Statistics().LargestGarrison, cap + 20);

    Perks().ActiveCustodians = {EnumCustodian::BiggerGarrison};
    Build("Garrison", {4, 4});
    EXPECT_EQ(Garrison().Cap(Knight), cap + 40);
}

TEST_F(GarrisonTest, ABarracksTrainsFromIdleUnitsAndWakesWhenItsObstacleGoes) {
    Build("ArcherBarracks", {4, 4});
    GridField* field = ActiveIsland().GetField({4, 4});
    Barrack& barracks = *field->TryGetComponent<Barrack>();
    barracks.InternalStorage()->InputResources.Transact(EnumResource::Bow, 10);
    // 12 of the 20 militia stay idle: two archers take 10 and leave 2, too few for a third.
    Garrison().LockUnits(Militia, 8);
    Away(100);
    EXPECT_EQ(Garrison().UnitCount(Archer), 2);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 2);
    EXPECT_EQ(barracks.IndicatorHandler->ShownIndicator(), EnumIndicator::ResourcesMissing);

    // Under this challenge an archer takes 2 militia, as the Ratio below shows, so the 2 left are
    // just enough. Room is cut to one archer, which makes a full storage the next obstacle.
    Perks().ActiveChallenge = EnumChallenge::Reinforcements;
    Garrison().Transact(Archer, Garrison().FreeSpace(Archer) - 1);
    Away(100);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 0);
    Garrison().ReleaseUnits(Militia, 8);
    Away(100);
    EXPECT_EQ(barracks.IndicatorHandler->ShownIndicator(), EnumIndicator::StorageFull);
    EXPECT_EQ(Statistics().TrainedUnits[Archer], 3);
    EXPECT_EQ(barracks.InternalStorage()->InputResources.Balance(EnumResource::Bow), 7);

    UIManager::Instance()->OpenFieldMenu(field);
    RunFrames();
    EXPECT_EQ(TextAt("Selection/Production/Input/1/FillString"), "8");
    EXPECT_EQ(Node("Selection/Production/Input/1/Ratio").LastIntValue, 2);

    // Room for archers returns after the barracks has gone, so the 8 idle militia must stay
    // untouched.
    field->Clear();
    Garrison().Transact(Archer, -5);
    Away(100);
    EXPECT_EQ(Garrison().IdleUnits(Militia), 8);
}

TEST_F(GarrisonTest, MercenariesAreHiredAsFarAsPurseAndRoomAllow) {
    SetCoins(70);
    UIManager::Instance()->OpenDialog(EnumDialog::Garrison);
    RunFrames();
    Fire("Garrison/Recruit/OnRecruit");
    EXPECT_EQ(Garrison().UnitCount(Militia), 20) << "hired without the research";

    Learn(EnumResearch::Mercenaries);
    EXPECT_FALSE(GarrisonManager::Instance()->UnitVisible(Archer)) << "listed without its barracks";
    // 70 coins buy 3 militia at 20 each.
    EXPECT_EQ(TextAt("Garrison/Recruit/LimitText"), "3/3");
    SetCoins(59);
    // No frame has run since the coins dropped, so the order still stands at 3 for 60 and is
    // refused whole instead of being cut to 2.
    Node("Garrison/Recruit/OnRecruit").InvokeEvent();
    EXPECT_EQ(Balance(EnumResource::Coin), 59);

    RunFrames();
    Fire("Garrison/Recruit/OnRecruit");
    EXPECT_EQ(Garrison().UnitCount(Militia), 22);
    EXPECT_EQ(Statistics().PurchasedUnits[Militia], 2);
    EXPECT_FALSE(FlagAt("Garrison/Recruit/CanPay"));
    // Two hires leave 59 - 40 = 19 coins. The amount shown is the full price of the next one, not
    // the single coin that is lacking.
    EXPECT_EQ(Node("Garrison/Recruit/MissingCost/0/Amount").LastIntValue, 20);
}

TEST_F(GarrisonTest, TheUnitCardShowsAccuracyAndPerks) {
    const UnitData& archer = *EnumUnitExtension::Data(Archer);
    archer.UpdateLiveBindings(LiveBindingManager::T("Card"));
    EXPECT_EQ(TextAt("Card/Accuracy"), "70%");
    EXPECT_THAT(archer.Perks(), ElementsAre("Reach", "FirstStrike"));
}

}  // namespace
}  // namespace rz
