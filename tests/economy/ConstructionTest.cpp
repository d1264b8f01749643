/*
 * Runs building, moving and demolishing through ConstructionManager on a test island, mostly by
 * the route a player takes: begin a mode, tap fields to select them, then fire the command that
 * executes it. The checks read the outcome from the grid, the stock and the flags bound to the
 * dialog. Some tests also call Build, Move or Destruct directly, to show that the rules hold
 * without the selection in front of them. The manager is one shared instance with at most one mode
 * active, so a mode left open would affect the steps after it. The last tests cover how the dialog
 * lists buildings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumRegion.h"
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/resources/EnumResource.h"
#include "core/save/SavegameManager.h"
#include "economy/EconomyTest.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/PopulationManager.h"
#include "foundation/collections/ListQueries.h"
#include "meta/addons/AddOnManager.h"
#include "meta/addons/EnumAddOn.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/ascension/EnumCustodian.h"
#include "meta/difficulty/DifficultySettings.h"
#include "meta/statistics/StatisticsManager.h"
#include "meta/tutorial/TutorialManager.h"
#include "platform/base/Geometry.h"
#include "platform/base/Handle.h"
#include "ui/selection/RangeDisplay.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

using enum EnumResource;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class Construction : public EconomyTest {
protected:
    static ConstructionManager& Manager() { return *ConstructionManager::Instance(); }

    // Runs frames after the last tap, so that the bindings a test reads next reflect the whole
    // selection. Tapping a selected field again deselects it.
    static void Tap(std::initializer_list<Vec2i> cells) {
        for (const Vec2i cell : cells) Manager().SelectField(FieldAt(cell));
        RunFrames();
    }

    // Only selects; nothing is paid or built until Construction/OnExecuteBuild is fired. With no
    // cells it just enters the mode.
    static void Plan(std::string_view identifier, std::initializer_list<Vec2i> cells) {
        Manager().BeginConstruction(Record(identifier));
        Tap(cells);
    }

    static std::vector<std::string> Listed(EnumRegion region, EnumPopulation tab) {
        return SelectF(Manager().GetBuildingsOfPopulation(region, tab), &GameEntityData::Identifier);
    }
};

TEST_F(Construction, BuildsInSelectionOrderWhileTheGoodsLast) {
    Begin();
    SetStock(Wood, 5);
    // The second tap on (3, 3) takes it out again, which leaves (9, 9), (5, 5) and (7, 7) in that
    // order.
    Plan("Well", {{9, 9}, {3, 3}, {5, 5}, {7, 7}, {3, 3}});
    EXPECT_FALSE(FlagAt("Construction/IsBuildable"));

    Fire("Construction/OnExecuteBuild");
    EXPECT_TRUE(Manager().IsConstructing) << "nothing could be paid, so the plan stays";

    // A Well costs 10 wood, so 25 pays for the first two fields in the selection and leaves 5. The
    // third stays empty, and the plan ends all the same.
    SetStock(Wood, 25);
    Fire("Construction/OnExecuteBuild");
    EXPECT_THAT((std::array{Standing({9, 9}), Standing({3, 3}), Standing({5, 5}), Standing({7, 7})}),
                ElementsAre("Well", "", "Well", ""));
    EXPECT_EQ(Stock(Wood), 5);
    EXPECT_FALSE(Manager().IsActive());
}

TEST_F(Construction, ASelectionIsTrimmedToTheLimitAndRefusedUntilItFitsWhatIsLeft) {
    Begin({"[Entity.Well]\nUse = 'Well'\nLimitPerIsland = 2\nLimitGroup = 'Wells'"});
    Build("Well", {2, 2});
    SetStock(Wood, 100);
    // The third tap is dropped because the limit is 2, but the selection is not cut down to what
    // is left. One Well stands already, so two selected are one too many and the build is refused
    // as a whole, without charge.
    Plan("Well", {{5, 5}, {6, 6}, {7, 7}});
    EXPECT_THAT(Manager().SelectedFields, ElementsAre(FieldAt({5, 5}), FieldAt({6, 6})));
    EXPECT_FALSE(FlagAt("Construction/IsBuildable"));
    Fire("Construction/OnExecuteBuild");
    EXPECT_EQ(Stock(Wood), 100);

    // Deselecting one field leaves (6, 6), which fits the one Well still allowed.
    Tap({{5, 5}});
    EXPECT_TRUE(FlagAt("Construction/IsBuildable"));
    Fire("Construction/OnExecuteBuild");
    EXPECT_EQ(Standing({6, 6}), "Well");
}

TEST_F(Construction, APalaceClearsRefundsAndBlocksItsWholeFootprint) {
    Begin();
    Difficulty().HasBuildingRefund = true;
    Difficulty().BuildingRefundRate = Rational(1, 2);
    Build("Lumberjack", {9, 11});
    Build("Well", {11, 10});
    Build("Forest", {10, 10});
    // This field lies at offset (-1, 1) from (5, 3), inside the palace's footprint just as the
    // Lumberjack is below. At (0, 8) the footprint would run off the left edge of the grid
    // instead.
    FieldAt({4, 4})->IsRiver = true;
    EXPECT_FALSE(Manager().IsValidConstructionTarget(FieldAt({5, 3}), Record("Palace0")));
    EXPECT_FALSE(Manager().IsValidConstructionTarget(FieldAt({0, 8}), Record("Palace0")));

    Manager().Build({FieldAt({10, 10})}, Record("Palace0"));

    // The Lumberjack gives back 2 of its 5 wood and the Well 5 of its 10. The Forest adds nothing
    // to the refund or to the count of demolished buildings.
    EXPECT_EQ(Stock(Wood), 2 + 5) << "half of 5 rounds to the even 2";
    EXPECT_EQ(StatisticsManager::Current()->DemolishedBuildings, 2);
    // The building is placed on one field only, so every other field of the footprint has to lead
    // back to that origin and refuse new buildings and moves.
    for (const Vec2i offset : ConstructionManager::OversizeFields) {
        GridField* cell = FieldAt(Vec2i{10, 10} + offset);
        EXPECT_EQ(Manager().GetBuildingOrigin(cell), FieldAt({10, 10}));
        EXPECT_FALSE(Manager().IsValidConstructionTarget(cell, Record("Well")));
        EXPECT_FALSE(Manager().IsValidMoveTarget(cell, Record("Well")));
    }
    // The footprint is not centred on its origin: the field at offset (0, -1) stays free.
    EXPECT_TRUE(Manager().IsValidConstructionTarget(FieldAt({10, 9}), Record("Well")));
}

TEST_F(Construction, AFarmSowsAroundItselfButSparesBuildingsAndItsOwnCrop) {
    Begin();
    Build("Well", {4, 4});
    Build("Forest", {5, 4});
    // Kept so that the end of the test can tell the same crop from a new one sown in its place.
    const Handle<GameEntity> oldCrop = &Build("WheatField", {6, 4});
    SetStock(Wood, 10);
    SetStock(Coin, 10);
    Plan("WheatFarm", {{5, 5}});
    // Of the eight fields around the farm the Well and the old crop are left alone. The other six
    // are sown, the one with the Forest included, and the coins drop from 10 to 4.
    EXPECT_EQ(Node("Selection/Cost/1/Amount").LastIntValue, 6);

    Fire("Construction/OnExecuteBuild");

    EXPECT_EQ(Stock(Coin), 4);
    EXPECT_EQ(Standing({4, 4}), "Well");
    EXPECT_EQ(Standing({5, 4}), "WheatField");
    EXPECT_EQ(FieldAt({6, 4})->Object, oldCrop.Get());
}

TEST_F(Construction, AFarmsPreviewCountsTheSpotsASiteGivesAgainstThoseItServes) {
    Begin();
    Build("Well", {4, 4});
    Build("Well", {5, 4});
    Build("WheatField", {6, 4});
    SetStock(Wood, 10);
    SetStock(Coin, 10);

    // Eight fields round a farm are what it is meant to serve; a crop already there counts, a building does not.
    struct Site {
        std::vector<Vec2i> cells;
        bool sow;
        std::string_view spots;
    };
    // Around (5, 5) two Wells take two of the eight fields, which leaves 6, the existing crop
    // among them; without sowing only that crop counts. Farms at (12, 12) and (16, 12) cover
    // columns 11 to 13 and 15 to 17, so they share nothing and their spots add up to 16.
    for (const auto& [cells, sow, spots] : {Site{{{5, 5}}, true, "6/8"}, Site{{{5, 5}}, false, "1/8"},
                                            Site{{{12, 12}}, true, "8/8"}, Site{{{12, 12}, {16, 12}}, true, "16/16"}}) {
        SCOPED_TRACE(testing::Message() << cells[0].x << "," << cells[0].y << " of " << cells.size()
                                        << (sow ? " sown" : ""));
        Manager().SetSowInRange(sow);
        Manager().BeginConstruction(Record("WheatFarm"));
        for (const Vec2i cell : cells) Manager().SelectField(FieldAt(cell));
        RunFrames();
        EXPECT_EQ(TextAt("Selection/Production/Input/0/FillString"), spots);
        EXPECT_FALSE(FlagAt("Selection/Production/HasValue"));
        // Ends the plan, so that the next site does not start with these fields selected.
        Manager().Deactivate();
    }
}

TEST_F(Construction, APastureClearsItsRangeOnlyWhenAskedTo) {
    Begin();
    SetStock(Wood, 20);
    Build("Forest", {4, 4});
    Build("Forest", {14, 4});
    Build("Well", {6, 6});
    // Clearing is on to begin with, so this first pasture removes the Forest in its range but
    // spares the Well.
    Plan("Sheepfarm", {{5, 5}});
    Fire("Construction/OnExecuteBuild");
    EXPECT_EQ(Standing({4, 4}), "");
    EXPECT_EQ(Standing({6, 6}), "Well");

    // Switches clearing off for the second pasture. Its Forest then stays until the command on the
    // standing building removes it.
    Fire("Construction/OnToggleDemolishInRange");
    Plan("Sheepfarm", {{15, 5}});
    Fire("Construction/OnExecuteBuild");
    EXPECT_EQ(Standing({14, 4}), "Forest");

    Select({{15, 5}});
    Fire("Selection/OnDemolishInRange");
    EXPECT_EQ(Standing({14, 4}), "");
}

TEST_F(Construction, AMoveHasOneTargetAndCostsItsShareOfTheCoins) {
    Begin({"[Entity.Well]\nUse = 'Well'\nRawCost = { Wood = 10, Coin = 25 }"});
    // Half of 25 coins is 12.5, which rounds to the even 12. That is why 11 coins are too few
    // below and 12 leave nothing.
    Difficulty().MoveBuildingsCost = Rational(1, 2);
    Build("Well", {3, 3});
    Manager().BeginMoving(FieldAt({3, 3}));
    // The second tap on (8, 8) takes the target back, and the building's own field is no target.
    // The one field still selected is the one the building stands on.
    Tap({{8, 8}, {8, 8}, {3, 3}});
    EXPECT_EQ(Manager().SelectedFields.size(), 1u);
    // A later target replaces an earlier one, so the Well goes to (12, 12) and not to (9, 9).
    Tap({{9, 9}, {12, 12}});

    SetStock(Coin, 11);
    Fire("Construction/OnExecuteMove");
    EXPECT_FALSE(FlagAt("Construction/CanMove"));
    EXPECT_EQ(Standing({3, 3}), "Well");

    SetStock(Coin, 12);
    Fire("Construction/OnExecuteMove");
    EXPECT_EQ(Standing({12, 12}), "Well");
    EXPECT_EQ(Stock(Coin), 0);
    // The effect moves along with the building: the neighbour of the old place loses it and the
    // neighbour of the new one gains it.
    EXPECT_FALSE(FieldAt({4, 4})->HasEffect(EnumFieldFlag::DrinkingWater));
    EXPECT_TRUE(FieldAt({13, 13})->HasEffect(EnumFieldFlag::DrinkingWater));
    EXPECT_FALSE(Manager().IsActive());
}

TEST_F(Construction, ACampIsNoneOfThePlayersBuildings) {
    Begin();
    Difficulty().CanMoveBuildings = true;
    // Where the generator puts a camp, on the enemy's land, and one that stands on the player's.
    ActiveIsland().InstantiateToGrid(Record("SectorCamp"), {3, 3});
    FieldAt({3, 3})->IsUnlocked = false;
    ActiveIsland().InstantiateToGrid(Record("SectorCamp"), {10, 10});
    Build("Well", {6, 6});

    Select({{6, 6}});
    EXPECT_TRUE(FlagAt("Selection/CanBeMoved"));
    // Both camps must behave alike, so the refusal cannot depend on whether the land is unlocked.
    for (const Vec2i camp : {Vec2i{3, 3}, Vec2i{10, 10}}) {
        SCOPED_TRACE(camp.x);
        Select({camp});
        EXPECT_FALSE(FlagAt("Selection/CanBeMoved"));
        Fire("Selection/OnHelp");
        EXPECT_EQ(TutorialManager::Instance()->OpenSheetIdentifier, "ConstructionHelp");
        Manager().BeginMoving(FieldAt(camp));
        EXPECT_FALSE(Manager().IsMoving);
        // Calls Move itself, because BeginMoving has already refused and would hide a missing
        // check here. Build and Destruct are called directly further down for the same reason.
        EXPECT_FALSE(Manager().Move({FieldAt(camp), FieldAt({8, 8})}));
    }

    Manager().BeginMoving(FieldAt({6, 6}));
    Tap({{10, 10}});
    // The camp's field was not accepted as a target, so only the Well's own field is selected.
    EXPECT_EQ(Manager().SelectedFields.size(), 1u);
    EXPECT_FALSE(Manager().Move({FieldAt({6, 6}), FieldAt({10, 10})}));

    Plan("Well", {{10, 10}});
    EXPECT_TRUE(Manager().SelectedFields.empty());
    EXPECT_TRUE(Manager().Build({FieldAt({10, 10})}, Record("Well")).empty());
    // The origin next to the camp is free, but the palace's footprint would cover the camp.
    EXPECT_FALSE(Manager().IsValidConstructionTarget(FieldAt({11, 10}), Record("Palace0")));

    Fire("Construction/OnBeginDestruction");
    Tap({{10, 10}});
    EXPECT_TRUE(Manager().SelectedFields.empty());
    EXPECT_FALSE(Manager().Destruct({FieldAt({10, 10})}));
    EXPECT_EQ(Standing({3, 3}), "SectorCamp");
    EXPECT_EQ(Standing({10, 10}), "SectorCamp");
    EXPECT_EQ(Standing({6, 6}), "Well");
}

TEST_F(Construction, OnlyOneModeRunsAtATime) {
    Begin();
    Build("Well", {3, 3});
    Manager().BeginMoving(FieldAt({3, 3}));
    // Starting a mode ends the one before it. The tap that follows therefore selects the Well for
    // demolition, whereas during its own move the field would be no target.
    Fire("Construction/OnBeginDestruction");
    EXPECT_FALSE(Manager().IsMoving);
    Tap({{3, 3}});
    EXPECT_THAT(Manager().SelectedFields, ElementsAre(FieldAt({3, 3})));

    Plan("Well", {});
    EXPECT_FALSE(Manager().IsDestructing);

    Manager().BeginMoving(FieldAt({3, 3}));
    EXPECT_FALSE(Manager().IsConstructing);
    // Closing the dialogs ends the move as well, so the tap and the command after it have nothing
    // to act on.
    UIManager::Instance()->CloseAll();
    Tap({{5, 5}});
    Fire("Construction/OnExecuteMove");
    EXPECT_TRUE(Manager().SelectedFields.empty());
    EXPECT_EQ(Standing({3, 3}), "Well");
}

TEST_F(Construction, DemolishingMoreThanAHundredBuildingsAtOnceIsAnAchievement) {
    Begin();
    // The achievement needs more than 100: a hundred buildings at once do not earn it, 101 do.
    for (const int count : {100, 101}) {
        Manager().BeginDestruction();
        for (int i = 0; i < count; ++i) {
            // Fills rows of 20, so that 101 buildings take five full rows and one field of the
            // sixth. Each pass ends with no building left, which frees the same fields for the
            // next.
            Build("LaborCamp", {i % 20, i / 20});
            Manager().SelectField(FieldAt({i % 20, i / 20}));
        }
        Fire("Construction/OnExecuteDestruction");
        EXPECT_EQ(ActiveIsland().BuildingCount, 0);
        EXPECT_EQ(Device().Achievements.contains("construction_destruct_100"), count > 100);
    }
}

TEST_F(Construction, OverlappingPasturesAreMarkedInThePreview) {
    Begin();
    Build("Forest", {7, 5});
    const RangeDisplay preview =
        Manager().ComputePreviewRanges(Record("Sheepfarm"), {FieldAt({5, 5}), FieldAt({7, 5})});

    // The pastures cover columns 4 to 6 and 6 to 8. Column 4 belongs to one alone and succeeds,
    // column 6 is shared and gets the warning, and (7, 5) is a site with a Forest on it, so it
    // carries the tree tile.
    EXPECT_THAT(preview, Contains(RangeDisplayEntry{{4, 5}, EnumSelectionState::Success}));
    EXPECT_THAT(preview, Contains(RangeDisplayEntry{{6, 5}, EnumSelectionState::Warning}));
    EXPECT_THAT(preview,
                Contains(RangeDisplayEntry{{7, 5}, EnumSelectionState::Overbuild, Manager().OverbuildTreeTile.get()}));
    // Five columns by three rows make 15, so the shared fields are listed once and not per
    // pasture.
    EXPECT_EQ(preview.size(), 15u);
}

TEST_F(Construction, TheDialogSortsBuildingsIntoTabs) {
    Begin({R"(
        [Entity]
        Late = { Region = "Southern", UnlockTier = "Workers", UnlockAmount = 5, RawCost = { Coin = 1 } }
        Dear = { Region = "Southern", UnlockTier = "Workers", RawCost = { Brick = 9 } }
        Cheap = { Region = "Southern", UnlockTier = "Workers", RawCost = { Plank = 2 } }
        Anywhere = { Region = "None", UnlockTier = "Workers", UnlockOrderValue = 1 }
    )"});

    EXPECT_THAT(Manager().ConstructionTabs(EnumRegion::Southern),
                ElementsAre(EnumPopulation::Farmers, EnumPopulation::Workers, EnumPopulation::None));
    // Declared in a different order than listed. Late comes last for its UnlockAmount of 5, even
    // behind Anywhere, whose UnlockOrderValue of 1 puts it after the two without one.
    EXPECT_THAT(Listed(EnumRegion::Southern, EnumPopulation::Workers),
                ElementsAre("Cheap", "Dear", "Anywhere", "Late"));
    // Materials are gathered from all buildings of the tab, each once, and not in the order of the
    // buildings: Coin leads although only Late, the last one, costs it.
    EXPECT_THAT(Manager().GetMaterialsOfTab(EnumRegion::Southern, EnumPopulation::Workers),
                ElementsAre(Coin, Plank, Brick));
    // A building of no region goes into the None tab in the Normal region, but under its own tier
    // in the Southern one.
    EXPECT_THAT(Listed(EnumRegion::Normal, EnumPopulation::None), Contains("Anywhere"));
    EXPECT_THAT(Listed(EnumRegion::Southern, EnumPopulation::None), Not(Contains("Anywhere")));
}

TEST_F(Construction, TheDialogFollowsContentPacksAndNewGames) {
    Begin({"[Entity.Observatory]\nRegion = 'None'\nUnlockTier = 'Scientists'"});
    EXPECT_THAT(Listed(EnumRegion::Normal, EnumPopulation::None), Contains("Observatory"));
    // Switching the pack off must change the list at once, with no new game in between.
    AddOnManager::Instance()->AddOns[EnumAddOn::Northern]->ToggleActivation();
    EXPECT_THAT(Listed(EnumRegion::Normal, EnumPopulation::None), Not(Contains("Observatory")));

    EXPECT_THAT(Listed(EnumRegion::Normal, EnumPopulation::Homesteaders), Not(Contains("PortalInfinite")));
    // The custodian is added before the new game starts, and the list is read only once that game
    // is live, so a list kept from the old game would fail here.
    AscensionManager::Instance()->ActiveCustodians.Add(EnumCustodian::InfinitePortal);
    SavegameManager::Instance()->StartNewGame(/*makeBackup=*/false, /*useNewSlot=*/false);
    RunUntilLive();
    EXPECT_THAT(Listed(EnumRegion::Normal, EnumPopulation::Homesteaders), Contains("PortalInfinite"));
}

// A sweep over all records that looks mainly for exceptions, with the optional range and rate
// displays first off and then on.
TEST_F(Construction, EveryRecordCanBeShownInTheDialogPlannedAndSelected) {
    Begin();
    PopulationManager::Instance()->Cheat();
    for (const bool showRates : {false, true}) {
        UIManager::Instance()->ShowSelectionRates.SetValue(showRates);
        Manager().ShowExistingRanges.SetValue(showRates);
        Manager().HighlightDepositsInPreview.SetValue(showRates);
        for (const GameEntityData* record : GameEntityPrefabManager::Instance()->Entities) {
            // A camp is not the player's to build, so the steps below do not apply to it.
            if (record->Identifier == "SectorCamp") continue;
            SCOPED_TRACE(record->Identifier);
            Build(record->Identifier, {5, 5});
            // The second copy allows a selection of two alike as well as a single one.
            Build(record->Identifier, {15, 5});
            Select({{5, 5}});
            Select({{5, 5}, {15, 5}});
            UIManager::Instance()->OpenConstructionDialog();
            Manager().SelectedBuilding = record;
            RunFrames();
            if (record->IsAvailable()) {
                EXPECT_EQ(FlagAt("Construction/SelectedBuildingIsBuildable"), record->CanBeBuildOnCurrentIsland());
            }
            Plan(record->Identifier, {{5, 15}, {6, 15}});
            Manager().Deactivate();
            // Taken once per record, so that a failure is reported under the identifier of the
            // record that caused it.
            EXPECT_THAT(TakeExceptions(), testing::IsEmpty());
        }
    }
}

}  // namespace
}  // namespace rz
