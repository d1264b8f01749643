/*
 * Tells quests from sheets by their names in the enum table, and tests whether a quest's goal is
 * met. The test asks the managers for the state of the running game at the moment of the call.
 * Nothing is remembered between calls, so a goal that depends on an open dialog counts only while
 * that dialog is open.
 */
#include "meta/tutorial/EnumTutorialStep.h"

#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "economy/population/PopulationManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/system/Log.h"
#include "ui/shell/UIManager.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz::EnumTutorialStepMethods {
namespace {

constexpr int WOOD_GOAL = 5;
constexpr int FIRST_HOMESTEADERS_GOAL = 10;
constexpr int SECOND_HOMESTEADERS_GOAL = 120;

bool Exists(std::string_view identifier) {
    const GameEntityData* record = GameEntityPrefabManager::Instance()->GetGameEntityData(identifier);
    return IslandManager::Instance()->BuildingCounts[record] > 0;
}

// The goal itself is enough: with FIRST_HOMESTEADERS_GOAL, a maximum of 10 passes and 9 does not.
bool HasReached(EnumPopulation tier, int inhabitants) {
    return PopulationManager::Instance()->MaxPopulation(tier) >= inhabitants;
}

bool IsOpen(EnumDialog dialog) {
    return UIManager::Instance()->OpenDialogIdentifier == dialog;
}

bool IsResearched(EnumResearch research) {
    return ResearchManager::Instance()->IsResearched(research);
}

// No starting value is noted when the quest begins, so whatever the statistic already holds counts
// as well.
bool HasCounted(EnumStatistic statistic) {
    return StatisticsManager::Instance()->Value(statistic) > 0;
}

}  // namespace

// The name alone decides, so renaming a step can change its kind: QuestBuildWell is a quest,
// PopulationGrow is not. A value without an entry in the table is no quest.
bool IsQuest(EnumTutorialStep step) {
    const EnumTable::Entry* entry = TableOf(step).Find(ToInt(step));
    return entry && entry->Name.starts_with("Quest");
}

// None is neither quest nor sheet. Anything else that is no quest counts as a sheet, even a value
// without a table entry, so callers have to pass a defined step.
bool IsSheet(EnumTutorialStep step) {
    return step != EnumTutorialStep::None && !IsQuest(step);
}

std::string Text(EnumTutorialStep step) {
    return Trans::Translate("Tutorial", EnumName(step));
}

bool IsCompleted(EnumTutorialStep quest) {
    using Step = EnumTutorialStep;
    // A sheet has no goal to test. Reporting it as completed keeps a caller from waiting on it
    // forever.
    if (IsSheet(quest)) {
        Log::Error("Checked sheet {} for completion!", EnumName(quest));
        return true;
    }
    switch (quest) {
        case Step::QuestCollectWood:
            // Only the storage of the current island is looked at.
            return IslandManager::CurrentIsland()->Storage->Balance(EnumResource::Wood) >= WOOD_GOAL;
        case Step::QuestBuildLumberjack: return Exists("Lumberjack");
        case Step::QuestBuildForester: return Exists("Forester");
        case Step::QuestBuildHouse: return HasReached(EnumPopulation::Homesteaders, 1);
        case Step::QuestOpenPopulation: return IsOpen(EnumDialog::Population);
        case Step::QuestBuildWell: return Exists("Well");
        case Step::QuestHaveHomesteeders: return HasReached(EnumPopulation::Homesteaders, FIRST_HOMESTEADERS_GOAL);
        case Step::QuestBuildFisher: return Exists("Fisherman");
        case Step::QuestBuildSausageMaker: return Exists("SausageMaker");
        case Step::QuestSelectCamp: return IsOpen(EnumDialog::BattlePreparation);
        case Step::QuestAttackCamp: return HasCounted(EnumStatistic::Attacks);
        case Step::QuestOpenBattleResult: return IsOpen(EnumDialog::BattleResult);
        case Step::QuestConquerSector: return HasCounted(EnumStatistic::SectorsConquered);
        case Step::QuestHaveMoreHomesteeders: return HasReached(EnumPopulation::Homesteaders, SECOND_HOMESTEADERS_GOAL);
        case Step::QuestBuildSawWorks: return Exists("SawWorks");
        case Step::QuestBuildCiderMaker: return Exists("CiderMaker");
        case Step::QuestOpenResearch: return IsOpen(EnumDialog::Research);
        case Step::QuestOpenHomesteaderTree:
            // The selected tree counts only while the research dialog is open.
            return IsOpen(EnumDialog::Research) &&
                   ResearchManager::Instance()->SelectedTree == EnumPopulation::Homesteaders;
        case Step::QuestResearchInstantMilitia: return IsResearched(EnumResearch::InstantMilitia);
        case Step::QuestHaveColonists: return HasReached(EnumPopulation::Colonists, 1);
        case Step::QuestResearchSawMill: return IsResearched(EnumResearch::Sawmill);
        case Step::QuestBuildSawMill: return Exists("Sawmill");
        case Step::QuestBuildShip: return ShipManager::Instance()->HasShips();
        case Step::QuestLoadShip:
            // Cargo on one ship is enough, but the quest stays unmet until every dialog is closed.
            return AnyF(ShipManager::Instance()->Ships, &Ship::HasCargo) && !UIManager::Instance()->IsDialogOpen();
        case Step::QuestOpenIslandSearch: return IsOpen(EnumDialog::IslandSearch);
        case Step::QuestDiscoverIsland:
            // One discovered island in the normal region is not enough; the quest is met from the
            // second on.
            return CountF(IslandManager::Instance()->IslandsByRegion[EnumRegion::Normal], &Island::IsDiscovered) > 1;
        case Step::QuestSellConqueredIsland: return HasCounted(EnumStatistic::IslandsSelledConquered);
        // None ends up here too, as it is no sheet and has no case. A new quest needs its own case
        // above, otherwise it counts as met on its first test.
        default: Log::Error("Quest {} not covered for completion!", EnumName(quest)); return true;
    }
}

}  // namespace rz::EnumTutorialStepMethods
