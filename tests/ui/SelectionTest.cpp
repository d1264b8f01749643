/*
 * Drives the selection panel of the game interface through simulated taps, long presses and fired
 * binding commands, then compares the flags, texts and rows the panel shows with the state of the
 * game behind it. A test usually builds on fixed cells, clicks them and reads paths below
 * "Selection/", so a path exists for the test once the interface has bound it. The fixture adds
 * two readers, one for the order of the selected fields and one that draws a range display as
 * text. Actions that go past the interface, such as pausing a factory or destroying a ship, are
 * followed by some frames before the panel is read again.
 */
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/Sector.h"
#include "core/resources/InternalStorage.h"
#include "core/save/SavegameManager.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/production/Factory.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitStorage.h"
#include "platform/audio/SoundSource.h"
#include "platform/graphics/TileMap.h"
#include "ui/InterfaceTest.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class SelectionTest : public InterfaceTest {
protected:
    // Gives the x coordinates in the order the fields are held in the selection, so a comparison
    // with ElementsAre checks that order as well as the contents. The buildings of one test stand
    // in one row, which makes x enough to tell them apart.
    static std::vector<int> SelectedColumns() {
        return SelectF(UI().SelectedFields(), [](const GridField* field) { return field->Coordinate.x; });
    }

    /// The range of the buildings on the cells, a letter a cell and the northern row first.
    static std::vector<std::string> RangeMap(const std::vector<Vec2i>& cells, RectInt area) {
        // The numeric value of an entry's state picks the letter, so this string has to follow the
        // order of the state's enumerators. State 2 gives 'S', state 4 gives 'w' and state 5 gives
        // '!'.
        constexpr std::string_view LETTERS = "c.SOw!DE2";
        const std::vector<GridField*> fields = SelectF(cells, Field);
        // Cells without an entry stay blank, so a gap in the range shows up as a space in the
        // compared rows.
        std::vector rows(area.height, std::string(area.width, ' '));
        // The building on the first cell stands for all of them: the list must not be empty, and
        // its first cell must already hold a building.
        for (const RangeDisplayEntry& entry : UI().ComputeRangeDisplay(fields, fields[0]->Object->Instance, false)) {
            // The y axis is turned over to put the highest y into row 0. With the area {3, 4, 5,
            // 3}, yMax() is 7, so cell (3, 6) lands in row 0, column 0 and cell (7, 4) in row 2,
            // column 4. An entry outside the area makes at() throw, so the area has to cover the
            // whole range.
            rows.at(area.yMax() - 1 - entry.Coordinate.y).at(entry.Coordinate.x - area.xMin) =
                LETTERS[ToInt(entry.State)];
        }
        return rows;
    }
};

// Walks one selection through its changes: a tap on another well moves it, a second tap on the
// same well widens it to its neighbours of that kind, a tap inside a group takes that well out,
// and a tap on another kind starts afresh.
TEST_F(SelectionTest, ClicksAndLongPressesShapeASelectionOfOneKindOfBuilding) {
    for (const int x : {3, 4, 5}) Build("Well", {x, 5});
    Build("Apiary", {6, 5});
    Click({3, 5});
    Click({4, 5});
    EXPECT_THAT(SelectedColumns(), ElementsAre(4));
    EXPECT_FALSE(Flag("Selection/CanBeDemolished"));
    Click({4, 5});
    // The tapped well stays in front and the others follow it, hence 4, 3, 5 and not 3, 4, 5.
    EXPECT_THAT(SelectedColumns(), ElementsAre(4, 3, 5));
    EXPECT_THAT(TextAt("Selection/Name"), StartsWith("3x "));
    Click({3, 5});
    EXPECT_THAT(SelectedColumns(), ElementsAre(4, 5));
    Click({6, 5});
    EXPECT_THAT(SelectedColumns(), ElementsAre(6));

    Click({5, 5});
    // A long press adds a single well to the selection and skips the one between them. Demolishing
    // therefore removes x 3 and x 5 and must leave x 4 standing.
    Hold({3, 5});
    Fire("Selection/OnDemolish");
    EXPECT_TRUE(Field({3, 5})->IsEmpty() && !Field({4, 5})->IsEmpty() && Field({5, 5})->IsEmpty());
    EXPECT_FALSE(UI().IsSelectionOpen());
}

TEST_F(SelectionTest, ATapCollectsAFullOutputIfTheIslandHasRoom) {
    ResourceStorage& output = Build("Apiary", {5, 5}).TryGetComponent<InternalStorage>()->OutputResources;
    ResourceStorage& island = *ActiveIsland().Storage;
    // Ten honey fill the output of the apiary, which is what turns the tap into a collection
    // instead of opening the panel.
    output.Transact(EnumResource::Honey, 10);
    Click({5, 5});
    EXPECT_EQ(island.Balance(EnumResource::Honey), 10);
    EXPECT_FALSE(UI().IsSelectionOpen());

    output.Transact(EnumResource::Honey, 10);
    // Taking up all the free space of the island leaves the tap nowhere to put the honey, so the
    // same click now opens the panel with its warning.
    island.Transact(EnumResource::Honey, island.FreeSpace(EnumResource::Honey));
    Click({5, 5});
    EXPECT_TRUE(UI().IsSelectionOpen() && Flag("Selection/Indicators/InternalStorageFull"));
}

TEST_F(SelectionTest, ATapOnADepositOffersItsMine) {
    Field({5, 5})->DepositType = EnumDeposit::Copper;
    Click({5, 5});
    ConstructionManager& construction = *ConstructionManager::Instance();
    // Asserted, not just expected, because the next check dereferences the selected building.
    ASSERT_EQ(UI().OpenDialogIdentifier, EnumDialog::Construction);
    EXPECT_EQ(construction.SelectedBuilding->Identifier, "CopperMine");

    UI().CloseAll();
    construction.QuickSelection.SetValue(true);
    // With this research done, a tap on the deposit no longer opens the building choice, which
    // moves to the long press. Since QuickSelection is on, the choice then opens without counting
    // as a dialog.
    ResearchManager::Instance()->Research(ResearchManager::GetResearchData(EnumResearch::TapDeposit), true);
    Click({5, 5});
    EXPECT_FALSE(UI().IsBuildOpen()) << "now a tap digs by hand";
    Hold({5, 5});
    EXPECT_TRUE(UI().IsBuildOpen() && !UI().IsDialogOpen());
}

TEST_F(SelectionTest, AShipTakesTheClickExceptWhileBuilding) {
    Ship* ship = ShipManager::Instance()->CreateShip(EnumShipExtensions::Data(EnumShip::Merchant0));
    RunFrames();
    // The click goes to the position of the ship both times. The difference lies in the
    // construction mode, which has to be left with Deactivate before the ship can be selected.
    ConstructionManager::Instance()->BeginDestruction();
    UI().ExecuteFieldClick(ship->Object().Position());
    EXPECT_FALSE(UI().IsSelectionShipOpen());

    ConstructionManager::Instance()->Deactivate();
    UI().ExecuteFieldClick(ship->Object().Position());
    EXPECT_EQ(UI().SelectedShip.Get(), ship);
    // The ship is destroyed while it is selected. From here on the pointer must not be used, and
    // the interface has to let go of it within the next frames.
    ShipManager::Instance()->DestroyShip(ship, false);
    RunFrames();
    EXPECT_FALSE(UI().IsSelectionShipOpen());
}

TEST_F(SelectionTest, RangesShowWhatIsWorkedSharedBlockedOrLocked) {
    for (const Vec2i cell : {Vec2i{4, 5}, Vec2i{6, 5}}) Build("Sheepfarm", cell);
    Build("Well", {3, 6});
    Field({7, 4})->IsUnlocked = false;
    Field({3, 4})->Type = EnumTileType::Water;
    // The two farms reach one cell in each direction, x 3 to 5 and x 5 to 7, so column 5 is shared
    // and reads 'w' in all three rows. The well at (3, 6) gives '!', the water at (3, 4) gives
    // '.', and the locked cell (7, 4) gives 'E'.
    EXPECT_THAT(RangeMap({{4, 5}, {6, 5}}, {3, 4, 5, 3}), ElementsAre("!SwSS", "SSwSS", ".SwSE"));

    Build("Lumberjack", {8, 8});
    Build("HouseHomesteaders", {2, 8});
    EXPECT_THAT(RangeMap({{8, 8}}, {7, 7, 3, 3}), ElementsAre("!!!", "!S!", "!!!"));
    // The top row is y 8, where the house at (2, 8) counts as served, and the middle row is y 6
    // with the well itself. The matchers look for parts of these rows and leave the remaining
    // cells open.
    EXPECT_THAT(RangeMap({{3, 6}}, {1, 4, 5, 5}),
                ElementsAre(testing::HasSubstr("S.."), testing::_, testing::HasSubstr(".S."), testing::_, testing::_));
    Build("Palace0", {5, 9});
    // The area is three cells wide and two high, with y 10 above y 9. All six cells must be
    // reported, since a missing one would stay blank.
    EXPECT_THAT(RangeMap({{5, 9}}, {4, 9, 3, 2}), ElementsAre("SSS", "SSS"));

    Click({2, 8});
    // The tile is compared by address, so the overlay has to use the very tile the construction
    // manager owns. Closing the menu must take it away again.
    EXPECT_EQ(UI().Overlay->GetTile({2, 8}), ConstructionManager::Instance()->SingleTile.get());
    Fire("FieldMenu/OnClose");
    EXPECT_EQ(UI().Overlay->GetTile({2, 8}), nullptr);
}

TEST_F(SelectionTest, ThePanelShowsRowsHintsAndTheRateOfTheWorkingBuildings) {
    for (const int x : {3, 4, 5}) Build("SawWorks", {x, 3});
    PlaySeconds(11);
    Click({3, 3});
    EXPECT_EQ(Rows("Selection/Production/Input").size(), 1u);
    EXPECT_EQ(Rows("Selection/Production/Output").size(), 1u);
    EXPECT_TRUE(Flag("Selection/HasProduction") && Flag("Selection/HasHints"));
    EXPECT_TRUE(Flag("Selection/Indicators/MissingResources"));

    // The second click on the same building widens the selection to all three, which drops the
    // hints.
    Click({3, 3});
    EXPECT_FALSE(Flag("Selection/HasHints")) << "several buildings need not share a problem";
    Fire("Settings/ShowSelectionRates/OnToggle");
    // Three working buildings make 18 a minute, 6 for each. Pausing the one at x 4 leaves 2 * 6 =
    // 12, so paused buildings do not count towards the rate.
    EXPECT_EQ(TextAt("Selection/Production/Output/0/FillString"), "18/m");
    Field({4, 3})->TryGetComponent<Factory>()->OnPause();
    RunFrames();
    EXPECT_EQ(TextAt("Selection/Production/Output/0/FillString"), "12/m");

    // The planks go into one building of the group, and the click on the shared output row must
    // still find them and move all 4 to the island.
    Field({5, 3})->TryGetComponent<InternalStorage>()->OutputResources.Transact(EnumResource::Plank, 4);
    const int planks = ActiveIsland().Storage->Balance(EnumResource::Plank);
    Fire("Selection/Production/Output/0/OnClick");
    EXPECT_EQ(ActiveIsland().Storage->Balance(EnumResource::Plank), planks + 4);

    Hold({8, 8});
    EXPECT_FALSE(Flag("Selection/HasProduction") || Flag("Selection/CanBePaused") || Flag("Selection/HasHelp"));
}

TEST_F(SelectionTest, AFarmSowsItsRangeAndThePipetteReplacesTheHelp) {
    // Sowing has to be paid for, so the island gets its resources before the panel is asked
    // whether it can pay.
    Fire("Cheats/Resources");
    Build("WheatFarm", {5, 5});
    Click({5, 5});
    ASSERT_TRUE(Flag("Selection/CanSowInRange") && Flag("Selection/SowInRange/CanPay"));
    Fire("Selection/OnSowInRange");
    // A range of one cell around the farm has 3 * 3 - 1 = 8 neighbours, and all of them must carry
    // a crop. With nothing left to sow, the command is then withdrawn.
    EXPECT_EQ(CountF(Field({5, 5})->GetNeighbours(1, 0), &GridField::HasCrop), 8);
    EXPECT_FALSE(Flag("Selection/CanSowInRange") || Flag("Selection/CanBePipetted"));

    Fire("Settings/ShowPipette/OnToggle");
    EXPECT_TRUE(Flag("Selection/CanBePipetted") && !Flag("Selection/HasHelp"));
    Fire("Selection/OnPipette");
    EXPECT_EQ(ConstructionManager::Instance()->SelectedBuildingToBuild->Identifier, "WheatFarm");
}

TEST_F(SelectionTest, ABuildingsHelpTellsHowToBuildUnlessItsKindHasASheetOfItsOwn) {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    // A take is never the same for two sources, so a sound started anew shows even where another has just ended.
    const auto sheetSoundTakes = [&] {
        const auto isSheetSound = [&](const SoundSource* source) {
            return source->Clip &&
                   (source->Clip == tutorial.SheetOpenSound || source->Clip == tutorial.SheetOpenFemaleSound);
        };
        return SelectF(WhereF(SoundSource::Started(), isSheetSound), &SoundSource::Take);
    };
    struct Help {
        std::string_view building;
        std::string_view sheet;
        bool withSound;
    };
    for (const auto& [building, sheet, withSound] :
         {Help{"Kontor", "ConstructionHelp", false}, Help{"Storehouse", "ConstructionHelp", false},
          Help{"Shipyard", "ConstructionHelp", false}, Help{"ArcherBarracks", "ConstructionHelp", false},
          Help{"SawWorks", "ConstructionHelp", false}, Help{"PortalIn0", "PortalsHelp", true},
          Help{"HouseRovodazer", "IntroPopulationRovodazer", true}, Help{"Palace0", "IntroPalace", true}}) {
        SCOPED_TRACE(building);
        Build(building, {5, 5});
        Click({5, 5});
        ASSERT_TRUE(Flag("Selection/HasHelp"));
        // Taken before the help opens, so that a sheet sound counts as new when its take is
        // missing from this list. Sounds left from earlier rounds of the loop thus do no harm.
        const std::vector<int> takesBefore = sheetSoundTakes();
        Fire("Selection/OnHelp");
        EXPECT_EQ(tutorial.OpenSheetIdentifier, sheet);
        EXPECT_EQ(AnyF(sheetSoundTakes(), [&](int take) { return !ContainsF(takesBefore, take); }), withSound);
        // The sheet, the menu and the building all have to go, because the next round builds on
        // the same cell and expects its first click to open a fresh selection.
        TutorialManager::Instance()->Close();
        Fire("FieldMenu/OnClose");
        Field({5, 5})->Clear();
    }
}

TEST_F(SelectionTest, ACampLeadsFromPreparationThroughTheSiegeToTheResult) {
    Fire("Cheats/Reveal");
    Fire("Cheats/Garrison");
    auto* camp = (*FindF(ActiveIsland().GridList, &GridField::HasComponent<EnemyCamp>)).TryGetComponent<EnemyCamp>();
    const Vec2i cell = camp->Field->Coordinate;
    Click(cell);
    EXPECT_TRUE(Flag("Selection/HasUnsiegedCamp"));
    EXPECT_EQ(Rows("Selection/Camp/Defender").size(), camp->Units.size());
    // While the camp is selected, the whole sector it guards is tinted as enemy land, and the cell
    // of the camp itself is left clear.
    for (const GridField* field : camp->GuardedSector()->Fields) {
        EXPECT_EQ(UI().Overlay->At(field->Coordinate).Tint,
                  field == camp->Field ? UI().SelectionClear : UI().SelectionEnemy);
    }

    Fire("Selection/Camp/Battle/OnClick");
    BattleManager::Instance()->SetSelectedUnit(EnumUnit::Militia);
    BattleManager::Instance()->SetSelectedUnitAssigned(10);
    BattleManager::Instance()->StartBattle();
    // The menu is opened again for the same camp, which is now under siege and shows its attackers
    // in place of the preparation.
    UI().OpenFieldMenu(camp->Field);
    Fire("Selection/Camp/OnToggleRetreatUnlocked");
    EXPECT_TRUE(Flag("Selection/HasSiegedCamp") && Flag("Selection/Camp/RetreatUnlocked"));
    EXPECT_EQ(TextAt("Selection/Camp/Attacker/0/Text"), "10");
    UI().CloseFieldMenu();
    // Closing the menu locks the retreat again, so an unlocked button does not carry over to the
    // next time the camp is opened.
    EXPECT_FALSE(Flag("Selection/Camp/RetreatUnlocked"));

    // One beyond the duration puts the end of the battle safely in the past. The click then leads
    // to the result dialog.
    Away(camp->BattleResult->Duration + 1);
    Click(cell);
    EXPECT_EQ(UI().OpenDialogIdentifier, EnumDialog::BattleResult);
}

TEST_F(SelectionTest, CommandsThatOutliveTheirIslandDoNothing) {
    Fire("Cheats/Reveal");
    Build("WheatFarm", {5, 5});
    // Farm, camp and sale dialog are opened one after the other, so the interface has dealt with
    // objects of this island before the new game replaces it.
    Click({5, 5});
    Click(FindF(ActiveIsland().GridList, &GridField::HasComponent<EnemyCamp>)->Coordinate);
    UI().OpenIslandSellDialog(&ActiveIsland());
    SavegameManager::Instance()->StartNewGame(false, false);
    RunUntilLive();
    RunFrames();
    EXPECT_FALSE(UI().IsSelectionOpen() || UI().SoldIsland);

    const int buildings = ActiveIsland().BuildingCount;
    // The commands are still reachable by their paths although the selection is gone. Firing them
    // must neither change the number of buildings nor open the battle preparation.
    for (const char* command : {"OnSowInRange", "OnDemolish", "Camp/Battle/OnClick", "Production/Output/0/OnClick"}) {
        Fire(std::string("Selection/") + command);
    }
    EXPECT_EQ(ActiveIsland().BuildingCount, buildings);
    EXPECT_NE(UI().OpenDialogIdentifier, EnumDialog::BattlePreparation);
}

}  // namespace
}  // namespace rz
