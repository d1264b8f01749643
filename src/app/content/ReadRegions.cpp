/*
 * Reads the regions together with the special islands they offer. The special islands are read
 * first into a map that exists only during ReadRegions; each region then lists types, and
 * ReadRegion replaces every type with the full entry from that map.
 */
#include "app/content/ContentReading.h"
#include "core/content/RegionData.h"
#include "platform/graphics/Sprites.h"
#include "world/map/RegionManager.h"

namespace rz {
namespace {

using SpecialIslands = std::map<EnumSpecialIslandType, SpecialIslandData>;

SpecialIslands ReadSpecialIslands(const ContentReading& reading) {
    SpecialIslands islands;
    const auto read = [&](EnumSpecialIslandType type, FieldReader& fields) {
        // Creates the entry on first use, so a type counts as known to the regions once its record
        // has been started.
        SpecialIslandData& island = islands[type];
        island.Identifier = type;
        island.Icon = Sprites::Get("island/" + EnumName(type));
        RZ_READ(fields, island, AvailableWithAddOn);
        RZ_READ(fields, island, AvailablePopulations);
        RZ_READ(fields, island, Fertilities);
        RZ_READ(fields, island, Deposits);
    };
    reading.ReadEach<EnumSpecialIslandType>("SpecialIsland", read,
                                            {EnumSpecialIslandType::None, EnumSpecialIslandType::RegionStarter});
    return islands;
}

void ReadNature(FieldReader& fields, RegionData& region) {
    // Fertilities and deposits are different types that share these three fields, hence the
    // generic parameter: one lambda serves both lists.
    const auto readTerms = [](auto& offer, FieldReader& row) {
        RZ_READ(row, offer, CartographyCost);
        RZ_READ(row, offer, RequiredResearch);
        RZ_READ(row, offer, RequiredAddOn);
    };
    fields.ReadNamedRows("Fertilities", region.Fertilities, &RegionFertilityData::Fertility, readTerms);
    fields.ReadNamedRows("Deposits", region.Deposits, &RegionDepositData::Deposit, readTerms);
    // A forest row names its forest in an ordinary field, and both that and the weight are
    // required.
    fields.ReadRows("Forests", region.Forests, [](RegionForestData& forest, FieldReader& row) {
        row.Require("Forest", forest.Forest);
        row.Require("Weight", forest.Weight);
        RZ_READ(row, forest, Fertility);
    });
}

void ReadRegion(FieldReader& fields, RegionData& region, const SpecialIslands& specialIslands) {
    const std::string picture = "region/" + EnumName(region.Key);
    region.Icon = Sprites::Get(picture);
    region.GenericBuildingIcon = Sprites::Get(picture + ".building");
    region.MonumentIcon = Sprites::Find(picture + ".monument");

    RZ_READ(fields, region, AvailableWithAddOn);
    RZ_READ(fields, region, UnlocksWithResearch);
    RZ_READ(fields, region, Discoverable);
    fields.Require("AvailablePopulations", region.AvailablePopulations);
    fields.Require("Kontor", region.Kontor);
    fields.Require("Garrison", region.Garrison);
    ReadNature(fields, region);

    // The record holds only types. They are collected here first and looked up one by one below.
    std::vector<EnumSpecialIslandType> types;
    fields.Read("SpecialIslands", types);
    for (const EnumSpecialIslandType type : types) {
        // Tested before the lookup so that the message names the missing island; at() alone would
        // throw an error that says nothing about the record.
        if (!specialIslands.contains(type)) fields.Fail(fmt::format("no special island '{}'", EnumName(type)));
        // The map is gone once ReadRegions returns, so a region must not keep a pointer or
        // reference into it.
        region.SpecialIslands.push_back(specialIslands.at(type));
    }
}

}  // namespace

void ReadRegions(const ContentReading& reading) {
    const SpecialIslands specialIslands = ReadSpecialIslands(reading);
    auto& regions = reading.Managers.Require<RegionManager>().RegionData;
    reading.ReadEach<EnumRegion>("Region", [&](EnumRegion key, FieldReader& fields) {
        RegionData& region = regions.Add();
        region.Key = key;
        ReadRegion(fields, region, specialIslands);
    });
}

}  // namespace rz
