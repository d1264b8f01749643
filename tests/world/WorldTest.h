/*
 * Gives the world tests a started game and short ways to change and read it. The static helpers go
 * through the game's singletons, so what they change is seen by all code under test. Panel is the
 * tree into which a dialog writes its bindings; At walks it by path, and Flag, Text, Number and
 * Rows read the values last written there.
 */
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "core/clock/GameTimeManager.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "foundation/TypeExtensions.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitStorage.h"
#include "support/TestGame.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {

/// A running game without the tutorial. The fixture's ships have two slots and need 7200 s within a region.
class WorldTest : public TestGame {
protected:
    static constexpr int VOYAGE = 7200;
    static constexpr int CARGO_CYCLE = Island::CARGO_COOLDOWN;

    void SetUp() override { StartWithoutTutorial(); }

    static IslandManager& Islands() { return *IslandManager::Instance(); }
    static ShipManager& Fleet() { return *ShipManager::Instance(); }
    static Island& Home() { return *Islands().FirstIsland(); }

    static void Research(EnumResearch research) {
        ResearchManager::Instance()->Research(ResearchManager::GetResearchData(research), true);
    }
    static void Grant(EnumCustodian custodian) { AscensionManager::Instance()->ActiveCustodians.Add(custodian); }
    // There is one active challenge, so taking another ends the one before.
    static void Take(EnumChallenge challenge) { AscensionManager::Instance()->ActiveChallenge = challenge; }

    /// The settings of a discovery with a fixed seed.
    static MapGeneratorSettings Shape(EnumRegion region, int size, int seed = 1) {
        MapGeneratorSettings settings(size);
        settings.Region = region;
        settings.SectorSize = MapGeneratorSettings().SectorSize;
        // The region and the sector size have to be set before this step, which completes the
        // settings from them.
        settings.PostProcess();
        // Declared before the seeding, so that the game's own random sequence is not changed by
        // it.
        const RandomScope untouched;
        RandomGenerator::Seed(seed);
        // Both states start from the same seed, so equal arguments give equal settings.
        settings.MapGenerationRandomState = settings.MapRenderingRandomState = RandomGenerator::State();
        return settings;
    }
    static Island& Generate(const MapGeneratorSettings& settings) { return *Islands().GenerateIsland(settings, false); }
    static Island& AddIsland(EnumRegion region = EnumRegion::Normal) { return Generate(Shape(region, 12)); }

    /// `Merchant0` has slots of 60.
    static Ship& AddShip(EnumShip type = EnumShip::Merchant0, Island* island = nullptr, int charterSeconds = 0) {
        // Without an island the ship lies at Home, and with 0 seconds it is owned, not chartered.
        return *Fleet().CreateShip(ShipManager::GetShipData(type), island, {}, charterSeconds);
    }

    /// In the global storage, or the island's.
    static int Stock(EnumResource resource, const Island& island = Home()) {
        return GlobalResourceManager::GetResourceStorage(resource, &island)->Balance;
    }
    static void SetStock(EnumResource resource, int amount, Island& island = Home()) {
        // Transact takes a difference: from 100 to 30 it is given -70.
        GlobalResourceManager::Transact(resource, amount - Stock(resource, island), &island);
        // A failed assertion leaves only this helper, and the calling test runs on.
        ASSERT_EQ(Stock(resource, island), amount) << "the storage is too small for " << EnumName(resource);
    }
    static void SetCap(EnumResource resource, int cap, Island& island = Home()) {
        // ChangeCap takes a difference too.
        island.Storage->ChangeCap(resource, cap - island.Storage->Cap(resource));
    }
    static std::vector<int> Balances(const Ship& ship) { return SelectF(ship.Slots, &ShipSlot::Balance); }

    template <class T>
    static std::string ToJson(const T& object) {
        JsonWriter writer;
        WriteObject(writer, object);
        return writer.Finish();
    }

    /// The node at a path below `Panel`, into which tests let a dialog write itself.
    LiveBindingNode& At(std::string_view path) {
        LiveBindingNode* node = &Panel;
        for (size_t start = 0; start <= path.size();) {
            // The last part has no slash after it, and min turns npos into the length of the path.
            // Otherwise npos + 1 would wrap to 0 and the walk would start again.
            const size_t end = std::min(path.find('/', start), path.size());
            node = &Required(node->ResolvePath(path.substr(start, end - start), false), path);
            start = end + 1;
        }
        return *node;
    }
    // value() throws if the node has not been given a value of this kind, so the dialog must be
    // written first.
    bool Flag(std::string_view path) { return At(path).LastBoolValue.value(); }
    std::string Text(std::string_view path) { return At(path).LastStringValue.value(); }
    int Number(std::string_view path) { return At(path).LastIntValue.value(); }
    int Rows(std::string_view path) {
        // Rows that are switched off or were never written are not counted.
        return CountF(At(path).Children(), [](const LiveBindingNode* row) { return row->LastBoolValue == true; });
    }

    // Values stay here until the dialog is written again.
    LiveBindingNode Panel;
};

}  // namespace rz
