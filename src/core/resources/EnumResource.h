#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/EnumPopulation.h"
#include "core/content/EnumRegion.h"
#include "core/resources/EnumResourceCategory.h"
#include "platform/base/Enum.h"

namespace rz {

struct Sprite;
enum class EnumUnit : int;

/// Every good, currency and counter that a storage can hold. Saves store the numbers: never change or reuse one.
// clang-format off
RZ_ENUM(EnumResource,
    None = 0, Wood = 1, Fish = 2, Militia = 3, Plank = 4, Yarn = 5, Fabric = 6, Coin = 7, Bow = 8, Basalt = 9,
    Herbs = 10, Linen = 11, Schnapps = 12, CopperOre = 13, CopperIngot = 14, CopperSword = 15, Cartography = 16,
    Favor = 17, Ropes = 18, Wheat = 19, Flour = 20, Bread = 21, Tobacco = 22, Cigar = 23, Sail = 24, Clay = 25,
    Brick = 26, Malt = 27, Hops = 28, Beer = 29, Horse = 30, Coal = 31, Longbow = 32, Halite = 33, Salt = 34,
    GoldOre = 35, GoldIngot = 36, GoldJewelry = 37, IronOre = 38, IronIngot = 39, IronSword = 40, Tool = 41,
    LinenCloak = 42, Cattle = 43, Meat = 44, Pegasus = 45, Crossbow = 46, Gemstone = 47, Goblet = 48, Marble = 49,
    Silk = 50, SilkCloth = 51, Dye = 52, Garment = 53, Honey = 54, Liqueur = 55, Lobster = 56, Feast = 57,
    Grapes = 58, Barrel = 59, Wine = 60, Candle = 61, CandleHolder = 62, Paper = 63, Book = 64, SteelIngot = 65,
    Coke = 66, ArmoredHorse = 67, Salpetre = 68, Gunpowder = 69, Cannon = 70, MetalCuttings = 71, Fireworks = 72,
    Ball = 73, Fiber = 74, Tea = 75, Milk = 76, Cheese = 77, CoffeeBeans = 78, Coffee = 79, SugarCane = 80,
    Rum = 81, Sugar = 82, Pig = 83, Sausage = 84, Cider = 85, Limestone = 86, Tallow = 87, Potash = 88, Soap = 89,
    Quicklime = 90, Mortar = 91, Strawberries = 92, Jam = 93, Hide = 94, Leather = 95, Shoe = 96, FishOil = 97,
    RangedMilitia = 98, Cauldron = 99, Pike = 100, CreativityHomesteaders = 101, CreativityColonists = 102,
    CreativityTownsmen = 103, CreativityMerchants = 104, CreativityRovodazer = 105, CreativityFarmers = 106,
    CreativityWorkers = 107, CreativityExplorers = 108, CreativityScientists = 109, WarDrum = 110, CopperAxe = 111,
    Chalk = 112, CompositeBow = 113, MedicinePouch = 114, Musket = 115, LongShield = 116, WaterBuffalo = 117,
    Cacao = 119, Chocolate = 120, Coconut = 121, Stew = 122, Mojo = 123, FineWood = 124, Guitar = 125,
    FlowerArrangement = 126, Costume = 127, Egg = 128, Pastry = 129, Felt = 130, Hat = 131, PipeTobacco = 132,
    TobaccoPipe = 133, Rose = 134, RoseWater = 135, Brandy = 136, Perfume = 137, Glaive = 138, Sturgeon = 139,
    Caviar = 140, SpermWhale = 141, Ambergris = 142, ZincOre = 143, ZincIngot = 144, BrassIngot = 145,
    QuartzSand = 146, Glass = 147, Glasses = 148, ChocolateCandy = 149, Pelt = 150, BrocadeFabric = 151,
    NobleGarment = 152, LeadIngot = 153, LeadOre = 154, Window = 155, TournamentLance = 156, Wand = 157,
    PalaceNormalProgress = 158, PalaceSouthernProgress = 159, Mana = 160, CreativityApprentices = 161,
    CreativityAdepts = 162, CreativityArchmages = 163, ElderMana = 164);
// clang-format on

/// The size of an array indexed by resource.
inline constexpr std::size_t RESOURCE_INDEX_COUNT = static_cast<std::size_t>(EnumResource::ElderMana) + 1;

namespace EnumResourceExtensions {

/// The creativity of each tier, in tier order.
inline constexpr std::array CreativityResources{
    EnumResource::CreativityHomesteaders, EnumResource::CreativityColonists, EnumResource::CreativityTownsmen,
    EnumResource::CreativityMerchants,    EnumResource::CreativityRovodazer, EnumResource::CreativityFarmers,
    EnumResource::CreativityWorkers,      EnumResource::CreativityExplorers, EnumResource::CreativityScientists,
    EnumResource::CreativityApprentices,  EnumResource::CreativityAdepts,    EnumResource::CreativityArchmages};

/// The tier that produces a creativity resource; `None` for every other resource.
constexpr EnumPopulation CreativityPopulations(EnumResource type) {
    switch (type) {
        case EnumResource::CreativityHomesteaders: return EnumPopulation::Homesteaders;
        case EnumResource::CreativityColonists: return EnumPopulation::Colonists;
        case EnumResource::CreativityTownsmen: return EnumPopulation::Townsmen;
        case EnumResource::CreativityMerchants: return EnumPopulation::Merchants;
        case EnumResource::CreativityRovodazer: return EnumPopulation::Rovodazer;
        case EnumResource::CreativityFarmers: return EnumPopulation::Farmers;
        case EnumResource::CreativityWorkers: return EnumPopulation::Workers;
        case EnumResource::CreativityExplorers: return EnumPopulation::Explorers;
        case EnumResource::CreativityScientists: return EnumPopulation::Scientists;
        case EnumResource::CreativityApprentices: return EnumPopulation::Apprentices;
        case EnumResource::CreativityAdepts: return EnumPopulation::Adepts;
        case EnumResource::CreativityArchmages: return EnumPopulation::Archmages;
        default: return EnumPopulation::None;
    }
}

constexpr bool IsCreativity(EnumResource type) {
    return CreativityPopulations(type) != EnumPopulation::None;
}

/// Whether the resource belongs to the whole realm rather than to an island.
constexpr bool IsGlobal(EnumResource type) {
    switch (type) {
        case EnumResource::Coin:
        case EnumResource::Cartography:
        case EnumResource::Favor:
        case EnumResource::Mana:
        case EnumResource::ElderMana:
        case EnumResource::PalaceNormalProgress:
        case EnumResource::PalaceSouthernProgress: return true;
        default: return IsCreativity(type);
    }
}

/// Whether the filter `type` lets `otherType` through. `None` lets everything through.
constexpr bool Matches(EnumResource type, EnumResource otherType) {
    return type == otherType || type == EnumResource::None;
}

/// Whether producing the resource recruits a unit instead of filling a slot.
constexpr bool IsUnitProxy(EnumResource type) {
    return type == EnumResource::Militia || type == EnumResource::RangedMilitia;
}

/// The unit that a proxy stands for; `None` for every other resource.
EnumUnit ToUnit(EnumResource type);

/// An empty `languageCode` means the current language.
std::string DisplayName(EnumResource resource, std::string_view languageCode = {});
const Sprite* Icon(EnumResource resource);
const Sprite* ModifierIcon(EnumResource resource);

/// The goods of a list tab in display order, without the needs of tiers whose content pack is switched off.
std::vector<EnumResource> ResourcesOfCategory(EnumResourceCategory category, EnumRegion region = EnumRegion::None);

}  // namespace EnumResourceExtensions

}  // namespace rz
