/*
 * Numbers the researches and declares the lookups that lead from an effect to the researches
 * carrying it. Apart from Data, the lookups depend on how the enumerators are spelled, so renaming
 * a research, a tier in EnumPopulation or a region in EnumRegion can drop entries while everything
 * still compiles. The lists hold what exists, not what the player has researched; a caller has to
 * check that for each entry. They are references to objects built once and kept until the program
 * ends, so callers can hold on to them without copying.
 */
#pragma once

#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumRegion.h"
#include "platform/base/Enum.h"

namespace rz {

// The forward declaration is enough for the pointer that Data returns. Code that reads a field of
// the record needs core/content/ResearchData.h, as GameEntityDataBindings.cpp does for Population.
class ResearchData;

/// Every research. Saves store the numbers, and the names decide the effect: see `EnumResearchExtensions`.
// clang-format off
RZ_ENUM(EnumResearch,
    None = 0, ReducedBuildCostHomesteaders = 1, ReducedMaterialCostHomesteaders = 2, PigRanch = 3, Sawmill = 4,
    Arboretum = 5, IslandStorageHomesteaders = 6, GarrisonHomesteaders = 7, TapAutoReplant = 8, TapDamagex2 = 9,
    TapFishing = 10, BattleDurationHomesteaders = 11, ArmySizeHomesteaders = 12, InstantMilitia = 13,
    DiscoveryMilitia = 14, UnitSquire = 15, IslandSlotHomesteaders = 16, IslandSizeHomesteaders = 17,
    InstantCartographyHomesteaders = 18, DiscoveryOutpost = 19, ClearIsland = 20, DiscoverySpeedHomesteaders = 21,
    ShipSpeedHomesteaders = 22, Flagship0 = 23, Flagship0Size = 24, Flagship0Speed = 25, TaxHomesteaders = 26,
    CreativityHomesteaders = 27, Cistern = 28, LaborCamp = 29, ProductionHomesteaders = 30,
    ReducedBuildCostColonists = 31, ReducedMaterialCostColonists = 32, Windmill = 33, Silo = 34,
    TextileFactory = 35, IslandStorageColonists = 36, GarrisonColonists = 37, TapLimestone = 38, CargoKontor = 39,
    KontorTrading = 40, BattleDurationColonists = 41, ArmySizeColonists = 42, Mercenaries = 43, LootCoin = 44,
    UnitBerserker = 45, IslandSlotColonists = 46, IslandSizeColonists = 47, DiscoveryKontor1Normal = 48,
    DiscoveryNormalFertility = 49, ClearIslandPlanks = 50, DiscoverySpeedColonists = 51, ShipSpeedColonists = 52,
    DiscoveryFleet = 53, Merchant0Size = 54, Fast0Speed = 55, TaxColonists = 56, CreativityColonists = 57,
    HarborTavern = 58, MercenaryGuild = 59, ProductionColonists = 60, ReducedBuildCostTownsmen = 61,
    ReducedMaterialCostTownsmen = 62, Paddock = 63, CharcoalKiln = 64, BoulderGatherer = 65,
    IslandStorageTownsmen = 66, GarrisonTownsmen = 67, TapDamagex3 = 68, CharterKontor = 69, Weir = 70,
    BattleDurationTownsmen = 71, ArmySizeTownsmen = 72, Bribery = 73, SupportLimitx2 = 74, UnitDrummer = 75,
    IslandSlotTownsmen = 76, IslandSizeTownsmen = 77, DiscoveryKontor2Normal = 78, DiscoveryMountainSize = 79,
    RegionSouthern = 80, DiscoverySpeedTownsmen = 81, ShipSpeedTownsmen = 82, SmallFlagshipCanChangeRegion = 83,
    Merchant1Size = 84, Fast1Speed = 85, TaxTownsmen = 86, CreativityTownsmen = 87, TownSchool = 88, Fair = 89,
    ProductionTownsmen = 90, ReducedBuildCostMerchants = 91, ReducedMaterialCostMerchants = 92, DeepCopperMine = 93,
    LumberjackForester = 94, CoiningPress = 95, IslandStorageMerchants = 96, GarrisonMerchants = 97, TapMarmor = 98,
    TradingCoinBoost = 99, CargoKontorTrading = 100, BattleDurationMerchants = 101, ArmySizeMerchants = 102,
    BribeLimitMerchants = 103, DiscoveryUnlockCorners = 104, UnitCompositeBowArcher = 105,
    IslandSlotMerchants = 106, IslandSizeMerchants = 107, DiscoveryKontor3Normal = 108, RegionNorthern = 109,
    SugarBeet = 110, DiscoverySpeedMerchants = 111, ShipSpeedMerchants = 112, FlagshipRegionSpeed = 113,
    Merchant2Size = 114, Fast2Speed = 115, TaxMerchants = 116, CreativityMerchants = 117, Hospital = 118,
    InventorsGuild = 119, ProductionMerchants = 120, ReducedBuildCostRovodazer = 121,
    ReducedMaterialCostRovodazer = 122, SalineNormal = 123, TreasureSeeker = 124, Statue = 125,
    IslandStorageRovodazer = 126, GarrisonRovodazer = 127, TapDeposit = 128, TradingVolumeBoost = 129,
    IslandSellBoost = 130, BattleDurationRovodazer = 131, ArmySizeRovodazer = 132, BribeBoss = 133,
    ArmySizeBoss = 134, UnitMusketeer = 135, IslandSlotRovodazer = 136, IslandSizeRovodazer = 137,
    DiscoveryKontor4Normal = 138, SquareIslands = 139, OpenMarbleDeposit = 140, DiscoverySpeedRovodazer = 141,
    ShipSpeedRovodazer = 142, Flagship2 = 143, Merchant3Size = 144, Fast3Speed = 145, TaxRovodazer = 146,
    CreativityRovodazer = 147, Senate = 148, BigBathHouse = 149, ProductionRovodazer = 150,
    ReducedBuildCostFarmers = 151, ReducedMaterialCostFarmers = 152, CrocodileRanch = 153, SugarWindMill = 154,
    Saline = 155, IslandStorageFarmers = 156, GarrisonFarmers = 157, TapSplash = 158, CargoKontorSouthern = 159,
    CharterKontorSouthern = 160, BattleDurationFarmers = 161, ArmySizeFarmers = 162, BribeLimitFarmers = 163,
    DiscoveryRangedMilitia = 164, UnitFieldSurgeon = 165, IslandSlotFarmers = 166, IslandSizeFarmers = 167,
    OpenCoalDepositSouthern = 168, ClearIslandStone = 169, DiscoveryRiverCount = 170, DiscoverySpeedFarmers = 171,
    ShipSpeedFarmers = 172, Flagship0Southern = 173, Merchant0SouthernSize = 174, Fast0SouthernSpeed = 175,
    TaxFarmers = 176, CreativityFarmers = 177, WhimHouse = 178, LaborCampSouthern = 179, ProductionFarmers = 180,
    ReducedBuildCostWorkers = 181, ReducedMaterialCostWorkers = 182, GoldPanner = 183, MahoganyArboretum = 184,
    BuffaloButchery = 185, IslandStorageWorkers = 186, GarrisonWorkers = 187, TapClay = 188, SiloSouthern = 189,
    PaddockSouthern = 190, BattleDurationWorkers = 191, ArmySizeWorkers = 192, BribeLimitWorkers = 193,
    SupportLimitx3 = 194, UnitShieldBearer = 195, IslandSlotWorkers = 196, IslandSizeWorkers = 197,
    DiscoveryKontor1Southern = 198, Cotton = 199, Scouts = 200, DiscoverySpeedWorkers = 201, ShipSpeedWorkers = 202,
    Flagship1 = 203, Flagship1Slots = 204, Flagship1Speed = 205, TaxWorkers = 206, CreativityWorkers = 207,
    Stadion = 208, ResearchersGuild = 209, ProductionWorkers = 210, ReducedBuildCostApprentices = 271,
    ReducedMaterialCostApprentices = 272, TradingApprentices = 274, IslandStorageApprentices = 276,
    GarrisonApprentices = 277, TapBasalt = 279, BattleDurationApprentices = 281, ArmySizeApprentices = 282,
    UnitApprentice = 284, IslandSlotApprentices = 286, IslandSizeApprentices = 287, DiscoveryPortal0 = 289,
    DiscoverySpeedApprentices = 291, ShipSpeedApprentices = 292, Flagship0Teleport = 294, TaxApprentices = 296,
    CreativityApprentices = 297, ProductionApprentices = 299, ReducedBuildCostAdepts = 301,
    ReducedMaterialCostAdepts = 302, TradingAdepts = 304, IslandStorageAdepts = 306, GarrisonAdepts = 307,
    CargoKontorHighSeas = 309, BattleDurationAdepts = 311, ArmySizeAdepts = 312, UnitAdept = 314,
    IslandSlotAdepts = 316, IslandSizeAdepts = 317, DiscoveryPortal1 = 319, DiscoverySpeedAdepts = 321,
    ShipSpeedAdepts = 322, Flagship1Teleport = 324, TaxAdepts = 326, CreativityAdepts = 327, ProductionAdepts = 329,
    ReducedBuildCostArchmages = 331, ReducedMaterialCostArchmages = 332, TradingArchmages = 334,
    IslandStorageArchmages = 336, GarrisonArchmages = 337, TapIngot = 339, BattleDurationArchmages = 341,
    ArmySizeArchmages = 342, UnitArchmage = 344, IslandSlotArchmages = 346, IslandSizeArchmages = 347,
    DiscoveryRevealBosses = 349, DiscoverySpeedArchmages = 351, ShipSpeedArchmages = 352, Flagship2Teleport = 354,
    TaxArchmages = 356, CreativityArchmages = 357, ProductionArchmages = 359, ReducedBuildCostInfinite = 2971,
    ReducedMaterialCostInfinite = 2972, IslandStorageInfinite = 2976, GarrisonInfinite = 2977,
    BattleDurationInfinite = 2981, ArmySizeInfinite = 2982, IslandSlotInfinite = 2986, IslandSizeInfinite = 2987,
    DiscoverySpeedInfinite = 2991, ShipSpeedInfinite = 2992, TaxInfinite = 2996, CreativityInfinite = 2997);
// clang-format on

/// The researches behind each effect, in tier order. They are found by name ("Tax" + a tier's name, and so on), so a
/// new research that follows a pattern takes effect without further code.
namespace EnumResearchExtensions {

/// Never null: a research without a record is an error.
const ResearchData* Data(EnumResearch research);

// Eleven entries, from 1 for Homesteaders to 2971 for Infinite. Explorers and Scientists have no
// such research and leave no gap, so a position is not a tier number: Apprentices is tier 10 but
// stands at index 7.
const std::vector<EnumResearch>& ReducesBuildCost();
// Matches "ReducedMaterialCost" plus a tier. That prefix is distinct from "ReducedBuildCost", so
// no research stands in both lists, and a tier that is to have both effects needs two enumerators,
// like 1 and 2 for Homesteaders.
const std::vector<EnumResearch>& ReducesMaterialCost();
// The prefix is "IslandStorage", not the name of this method. An enumerator called ExpandsStorage
// plus a tier would not be found.
const std::vector<EnumResearch>& ExpandsStorage();
// The rest of the name after "Garrison" has to be the name of a tier. GarrisonFarmers (157) is
// found through Farmers; a name ending in a region, such as GarrisonSouthern, would not be.
const std::vector<EnumResearch>& ExpandsGarrison();
// Says which researches count, not how much each one shortens a battle. The entries are bare enum
// values, so Data is the way from here to a record.
const std::vector<EnumResearch>& ReducesBattleDuration();
// ArmySizeBoss (134) shares the prefix but is left out, because Boss is no tier. The entry for
// Rovodazer is ArmySizeRovodazer (132).
const std::vector<EnumResearch>& IncreasesArmySize();
// Collected by "IslandSlot", which differs from the prefix of the next list in its last word only:
// IslandSlotColonists is 46, IslandSizeColonists 47. Mixing them up in a new enumerator moves the
// research to the other effect.
const std::vector<EnumResearch>& IncreasesIslandSlots();
// Collected by "IslandSize". The prefix has to open the name, so DiscoveryMountainSize (79) is not
// part of the list although it ends in Size.
const std::vector<EnumResearch>& IncreasesMaxIslandSize();
// Collected by "DiscoverySpeed". Many other enumerators begin with Discovery, such as
// DiscoveryFleet (53) and DiscoveryOutpost (19), and stay out because the whole prefix has to
// match.
const std::vector<EnumResearch>& IncreasesDiscoverySpeed();
// Holds the "ShipSpeed" researches alone. Those for single ships, like Flagship0Speed (25) or
// Fast0Speed (55), and FlagshipRegionSpeed (113) follow other patterns and have to be asked for by
// their own enumerators.
const std::vector<EnumResearch>& IncreasesShipSpeed();
// Includes TaxInfinite (2996) as its last entry, so a caller that wants real tiers only has to
// leave that one out itself.
const std::vector<EnumResearch>& IncreasesTax();
// The shortest of these lists: 103 for Merchants, 163 for Farmers and 193 for Workers. BribeBoss
// (133) does not match the prefix. Callers must not expect an entry for every tier.
const std::vector<EnumResearch>& IncreasesBribeLimit();

/// `None` for a tier without such a research.
EnumResearch IncreasesPopulationProduction(EnumPopulation population);
/// `None` for a tier without such a research.
EnumResearch IncreasesCreativity(EnumPopulation population);
/// The researches that let discovered islands of the region start with a better trading post, lowest level first.
const std::vector<EnumResearch>& MaxKontorLevel(EnumRegion region);

}  // namespace EnumResearchExtensions

}  // namespace rz
