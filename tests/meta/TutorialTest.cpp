/*
 * Plays the tutorial from the first sheet to the last quest and checks the ways it can be
 * interrupted: going back, loading, restarting, skipping and opening other dialogs. Tests reach a
 * step either by playing up to it or by loading a save that holds just the step number. Fulfil
 * then does in the game what a quest asks for, and ShownSheet and AreCampsVisible read the result
 * off the scene. Introductions and quest changes come with a delay, so the tests let seconds pass
 * before they check.
 */
#include "core/islands/Sector.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "meta/ProgressionGame.h"
#include "platform/graphics/TileMap.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/map/MapManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

using Step = EnumTutorialStep;
using EnumTutorialStepMethods::IsCompleted;
using EnumTutorialStepMethods::IsQuest;

class TutorialTest : public ProgressionGame {
protected:
    void SetUp() override {
        Start();
        RunFrames();
    }

    // Doubled braces are literal ones for fmt, so step 12 becomes {"CurrentStep":12}. Going
    // through the loader also exercises what loading cancels and redraws.
    static void JumpTo(Step step) { Load(Tutorial(), fmt::format(R"({{"CurrentStep":{}}})", ToInt(step))); }
    static void ChooseTab(EnumDifficulty difficulty) {
        // Tabs count from 0 and difficulties from 1, so Easy selects tab 0.
        Fire(fmt::format("Difficulty/Tabs/{}/OnSelect", ToInt(difficulty) - 1));
    }

    /// The name of the sheet on screen, or nothing.
    static std::string ShownSheet() {
        if (!Interface().SheetContainer().IsActive()) return "";
        // The container can be active while the named sheet is not. The question mark then matches
        // no sheet name and fails the comparison. The identifier must name an existing child, as
        // the result of FindChild is used directly.
        return Interface().Sheets().FindChild(Tutorial().OpenSheetIdentifier)->IsActive()
                   ? Tutorial().OpenSheetIdentifier
                   : "?";
    }

    // Judges by the first sector that is revealed but not conquered: its camp is visible when no
    // cloud tile lies on the centre.
    static bool AreCampsVisible() {
        for (const auto& [id, sector] : ActiveIsland().Sectors) {
            if (!sector->IsRevealed || sector->IsConquered) continue;
            return !MapManager::Instance()->Clouds->GetTile(sector->Center->Coordinate);
        }
        // Throwing keeps a map without such a sector from passing as either answer.
        throw Error("No camp borders on the settlement");
    }

    // Each call takes the next place in row 4, starting at {3, 4}. A test must clear that strip
    // beforehand; the eight buildings of the full run reach {10, 4}.
    void Erect(std::string_view building) { Build(building, {3 + Erected++, 4}); }
    static void Settle(EnumPopulation tier, int total) {
        PopulationManager& people = *PopulationManager::Instance();
        // The manager takes a change and not a total: asking for 119 when 9 live there adds 110.
        people.UpdateTotalPopulation(tier, total - people.TotalPopulation(tier));
    }
    static void Learn(EnumResearch research) {
        ResearchManager::Instance()->Research(ResearchManager::GetResearchData(research), true);
    }

    void Fulfil(Step quest) {
        using enum EnumTutorialStep;
        // Sets just the identifier, without going through OpenDialog as QuestOpenResearch does.
        const auto open = [](EnumDialog dialog) { Interface().OpenDialogIdentifier = dialog; };
        switch (quest) {
            case QuestCollectWood: return ActiveIsland().Storage->Transact(EnumResource::Wood, 5);
            case QuestBuildLumberjack: return Erect("Lumberjack");
            case QuestBuildForester: return Erect("Forester");
            case QuestBuildHouse: return Settle(EnumPopulation::Homesteaders, 9);
            case QuestOpenPopulation: return open(EnumDialog::Population);
            case QuestBuildWell: return Erect("Well");
            // Stays one below the 120 used for QuestHaveMoreHomesteeders, because the full run
            // requires that quest to be still open when its turn comes.
            case QuestHaveHomesteeders: return Settle(EnumPopulation::Homesteaders, 119);
            case QuestBuildFisher: return Erect("Fisherman");
            case QuestBuildSausageMaker: return Erect("SausageMaker");
            case QuestSelectCamp: return open(EnumDialog::BattlePreparation);
            case QuestAttackCamp: return Statistics().Inc(EnumStatistic::Attacks);
            case QuestOpenBattleResult: return open(EnumDialog::BattleResult);
            case QuestConquerSector: return Statistics().Inc(EnumStatistic::SectorsConquered);
            case QuestHaveMoreHomesteeders: return Settle(EnumPopulation::Homesteaders, 120);
            case QuestBuildSawWorks: return Erect("SawWorks");
            case QuestBuildCiderMaker: return Erect("CiderMaker");
            case QuestOpenResearch: return Interface().OpenDialog(EnumDialog::Research);
            case QuestOpenHomesteaderTree:
                ResearchManager::Instance()->SelectedTree = EnumPopulation::Homesteaders;
                return;
            case QuestResearchInstantMilitia: return Learn(EnumResearch::InstantMilitia);
            case QuestHaveColonists: return Settle(EnumPopulation::Colonists, 1);
            case QuestResearchSawMill: return Learn(EnumResearch::Sawmill);
            case QuestBuildSawMill: return Erect("Sawmill");
            case QuestBuildShip: return ShipManager::Instance()->BuildBluePearl();
            case QuestLoadShip:
                ShipManager::Instance()->Ships[0]->LoadResource(EnumResource::Wood, 1);
                // Loading the ship is not enough while a dialog covers the game; CloseAll is what
                // completes the quest.
                EXPECT_FALSE(IsCompleted(quest)) << "with a dialog open";
                return Interface().CloseAll();
            case QuestOpenIslandSearch: return open(EnumDialog::IslandSearch);
            case QuestDiscoverIsland:
                IslandManager::Instance()->GenerateIsland(MapGeneratorSettings(EnumRegion::Southern), false);
                // The Southern island must not count. Only the Normal one generated next completes
                // the quest.
                EXPECT_FALSE(IsCompleted(quest)) << "with an island of another region";
                IslandManager::Instance()->GenerateIsland(MapGeneratorSettings(EnumRegion::Normal), false);
                return;
            default: return Statistics().Inc(EnumStatistic::IslandsSelledConquered);
        }
    }

    int Erected = 0;
};

TEST_F(TutorialTest, LeadsThroughEverySheetAndQuest) {
    MakeMeadow({3, 4, 10, 1});
    // Resources already in stock could complete a collecting quest before it starts.
    ActiveIsland().ResetResources();
    for (const Step step : EnumValues<Step>()) {
        if (step == Step::None) continue;
        SCOPED_TRACE(EnumName(step));
        // Also confirms that the previous round moved the tutorial on, so a quest that hangs is
        // reported at the step after it.
        ASSERT_EQ(Tutorial().CurrentStep, step);
        // The clouds hide the camps up to and including the Battle step.
        EXPECT_EQ(AreCampsVisible(), step > Step::Battle);
        if (!IsQuest(step)) {
            ASSERT_EQ(ShownSheet(), EnumName(step));
            // The difficulty sheet has its own command, since confirming it also applies the
            // chosen settings.
            Fire(step == Step::ChooseDifficulty ? "Tutorial/OnChooseDifficulty" : "Tutorial/OnCloseStep");
            continue;
        }
        EXPECT_FALSE(IsCompleted(step));
        Fulfil(step);
        // A fulfilled quest stays for a while so that it can be read: it is still current after 1
        // second and has to be gone after 4.
        PlaySeconds(1);
        EXPECT_EQ(Tutorial().CurrentStep, step) << "completed before the player could read it";
        PlaySeconds(3);
    }
    EXPECT_TRUE(Tutorial().IsTutorialFinished());
    EXPECT_EQ(ShownSheet(), "");
    EXPECT_EQ(Device().Achievements["tutorial_finish"], 1);
}

TEST_F(TutorialTest, TheIslandIsMadeAnewOnlyForAnotherCampSize) {
    std::string island = ActiveIsland().UID;
    Interface().ExecuteBack();
    Fire("Tutorial/OnChooseDifficulty");
    // Neither going back nor confirming unchanged settings may replace the island.
    EXPECT_EQ(ActiveIsland().UID, island);

    Fire("Tutorial/OnShowFormerSheet");
    ChooseTab(EnumDifficulty::Easy);
    Fire("Tutorial/OnChooseDifficulty");
    // The exchange hands over the old identifier for the comparison and keeps the new one for the
    // next check.
    EXPECT_NE(std::exchange(island, ActiveIsland().UID), ActiveIsland().UID);

    Fire("Tutorial/OnShowFormerSheet");
    Fire("Difficulty/Settings/CampSizeModifier/OnInc");
    Fire("Tutorial/OnChooseDifficulty");
    EXPECT_NE(ActiveIsland().UID, island);
    // Two rebuilds must not double what a new island brings: the militia, the creativity and the
    // discovery are each counted once.
    EXPECT_EQ(ActiveIsland().Units->UnitCount(EnumUnit::Militia), 20);
    EXPECT_EQ(Balance(EnumResource::CreativityHomesteaders), 1);
    EXPECT_EQ(Record().DiscoveredIslands.TotalCount(), 1);
    EXPECT_EQ(ShownSheet(), "Greeting");

    // The timers of the discarded islands would have come due by now.
    Away(3600);
    Restart();
    EXPECT_EQ(ShownSheet(), "Greeting");
}

TEST_F(TutorialTest, ASheetThatCoveredTheStepGivesWayToItAgain) {
    // Three ways to disturb a step: an introduction that comes by itself, one that is asked for,
    // and a sheet that does not exist.
    const std::function<void()> interruptions[] = {
        [] {
            Tutorial().ReachedPopulation(EnumPopulation::Townsmen);
            RunSeconds(1.1);
            EXPECT_EQ(ShownSheet(), "IntroPopulationTownsmen");
            // OnCloseSheet closes the covering sheet, whereas OnCloseStep would act on the step
            // itself.
            Fire("Tutorial/OnCloseSheet");
        },
        [] {
            Fire("Tutorial/ShowAscensionIntro");
            Interface().ExecuteBack();
        },
        [] { EXPECT_FALSE(Tutorial().ShowSheet("NoSuchSheet", false)); },
    };
    JumpTo(Step::Logistics);
    for (const auto& interrupt : interruptions) {
        interrupt();
        EXPECT_EQ(ShownSheet(), "Logistics");
    }
    // With nothing on top of the step, going back acts on the step and brings up the next sheet.
    Interface().ExecuteBack();
    EXPECT_EQ(ShownSheet(), "Population");
}

TEST_F(TutorialTest, DelayedDisplaysDoNotOutliveTheirStepOrTheirGame) {
    JumpTo(Step::QuestBuildWell);
    Tutorial().FinishQuest();
    Tutorial().Skip();
    // Longer than the delay of a display, so one that was not cancelled would have shown by now.
    RunSeconds(1.5);
    EXPECT_TRUE(Tutorial().IsTutorialFinished());

    JumpTo(Step::QuestBuildWell);
    Tutorial().FinishQuest();
    // Two displays are now pending, the next step and the palace introduction. Loading has to drop
    // both, and the introduction must not be marked as seen.
    Tutorial().PalaceStartedToBuild();
    JumpTo(Step::QuestBuildFisher);
    RunSeconds(1.5);
    EXPECT_EQ(Tutorial().CurrentStep, Step::QuestBuildFisher);
    EXPECT_EQ(ShownSheet(), "");
    EXPECT_FALSE(Tutorial().HasSeenIntro(EnumTutorialIntro::Palace));

    // The cancelled wait of one quest must not hold up the quest of the loaded game.
    Tutorial().StartQuest(Step::QuestBuildWell);
    JumpTo(Step::QuestAttackCamp);
    Statistics().Inc(EnumStatistic::Attacks);
    RunFrames();
    EXPECT_EQ(Tutorial().CurrentStep, Step::BattleWait);
}

TEST_F(TutorialTest, LoadingRedrawsTheCloudsForItsOwnStep) {
    ASSERT_FALSE(AreCampsVisible());
    JumpTo(Step::None);
    // None stands for no running tutorial, so the camps are visible although Battle was not
    // reached.
    EXPECT_TRUE(AreCampsVisible());
    EXPECT_EQ(ShownSheet(), "");
    JumpTo(Step::Battle);
    EXPECT_FALSE(AreCampsVisible());
    // A number that is no known step is refused on loading.
    EXPECT_THROW(JumpTo(Step{61}), Error);
}

TEST_F(TutorialTest, AnIntroWaitsForTheScreenAndComesOnce) {
    JumpTo(Step::PopulationGrow);
    Open(EnumDialog::Routes);
    RunSeconds(1.1);
    // The delay has passed, but the sheet of the step still holds the screen, so the introduction
    // keeps waiting.
    EXPECT_EQ(ShownSheet(), "PopulationGrow");
    Fire("Tutorial/OnCloseStep");
    RunSeconds(1.1);
    EXPECT_EQ(ShownSheet(), "IntroRoutes");
    Interface().ExecuteBack();
    EXPECT_EQ(Tutorial().CurrentStep, Step::QuestHaveHomesteeders);

    Restart();
    Open(EnumDialog::Routes);
    RunSeconds(1.1);
    // That the introduction was seen survives the restart, so opening the dialog again does not
    // bring it back.
    EXPECT_EQ(ShownSheet(), "");
    for (const EnumTutorialIntro intro : EnumValues<EnumTutorialIntro>()) {
        // Asking for an introduction works even if it was seen. The command is built from the
        // name: Palace gives Tutorial/ShowPalaceIntro.
        Fire("Tutorial/Show" + EnumName(intro) + "Intro");
        EXPECT_NE(ShownSheet(), "") << EnumName(intro);
    }
}

}  // namespace
}  // namespace rz
