#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace rz {

/// The tutorial, in order. A step whose name begins with "Quest" is a goal to reach; every other one is a sheet to
/// read. The names are the keys of the sheets and quest texts, the values are saved.
RZ_ENUM(EnumTutorialStep, None = 0, ChooseDifficulty = 1, Greeting = 2, TapAndTrees = 3, QuestCollectWood = 4,
        Building = 5, QuestBuildLumberjack = 6, Forester = 7, QuestBuildForester = 8, Logistics = 9, Population = 10,
        QuestBuildHouse = 11, PopulationIcon = 12, QuestOpenPopulation = 13, PopulationDialog = 14, QuestBuildWell = 15,
        PopulationGrow = 16, QuestHaveHomesteeders = 17, BuildingUnlock = 18, QuestBuildFisher = 19,
        PopulationLuxury = 20, QuestBuildSausageMaker = 21, PopulationProduction = 22, Battle = 23,
        QuestSelectCamp = 24, BattlePreparation = 25, QuestAttackCamp = 26, BattleWait = 27, QuestOpenBattleResult = 28,
        BattleResult = 29, QuestConquerSector = 30, PrepareColonists = 31, QuestHaveMoreHomesteeders = 32,
        BuildMaterials = 33, QuestBuildSawWorks = 34, Harvester = 35, QuestBuildCiderMaker = 36, Research = 37,
        QuestOpenResearch = 38, ResearchTreeOverview = 39, QuestOpenHomesteaderTree = 40, ResearchTree = 41,
        QuestResearchInstantMilitia = 42, UpgradeToColonists = 43, QuestHaveColonists = 44, Colonists = 45,
        QuestResearchSawMill = 46, RiverBuildSpots = 47, QuestBuildSawMill = 48, IslandsTeaser = 49,
        QuestBuildShip = 50, ShipList = 51, QuestLoadShip = 52, IslandListTeaser = 53, QuestOpenIslandSearch = 54,
        IslandSearch = 55, QuestDiscoverIsland = 56, Islands = 57, QuestSellConqueredIsland = 58, IslandSlots = 59,
        TutorialFinished = 60);

namespace EnumTutorialStepMethods {

[[nodiscard]] bool IsQuest(EnumTutorialStep step);
[[nodiscard]] bool IsSheet(EnumTutorialStep step);
/// Whether the running game meets the goal of the quest.
[[nodiscard]] bool IsCompleted(EnumTutorialStep quest);
[[nodiscard]] std::string Text(EnumTutorialStep step);

}  // namespace EnumTutorialStepMethods

}  // namespace rz
