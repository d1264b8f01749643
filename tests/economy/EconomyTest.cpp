/*
 * Sets up a running game in a known state for the economy tests and gives short ways to build in
 * it, stock it and read it. Begin has to come first, since the other helpers work on the game it
 * starts. Cells and island stock refer to the active island, so after AddIsland the same calls
 * reach the new one.
 */
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/EnumRegion.h"
#include "core/content/EnumResearch.h"
#include "core/content/GameEntityData.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/IslandManager.h"
#include "core/resources/EnumResource.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/EconomyTest.h"
#include "economy/production/ResourceField.h"
#include "economy/research/ResearchManager.h"
#include "economy/walkers/InhabitantManager.h"
#include "meta/difficulty/DifficultyManager.h"
#include "platform/base/Geometry.h"
#include "ui/indicators/EnumIndicator.h"
#include "ui/indicators/IndicatorHandler.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

// Larger than the 22 by 22 cells of the island, so it covers them all.
constexpr RectInt WHOLE_GRID{0, 0, 100, 100};
constexpr int EXTRA_ROOM = 10'000;

// The withdrawal exceeds what the store holds and relies on balances stopping at zero.
void EmptyAndWiden(ResourceStorage& storage) {
    storage.TransactAll(-EXTRA_ROOM);
    storage.ChangeAllCaps(EXTRA_ROOM);
}

}  // namespace

void EconomyTest::Begin(std::initializer_list<std::string> snippets) {
    StartWithoutTutorial(snippets);
    InhabitantManager::Instance()->ShowInhabitants.SetValue(false);
    // Goods such as coins lie outside the island's store, so emptying that store alone would leave
    // them.
    GlobalResourceManager::Instance()->Reset();
    MakeMeadow(WHOLE_GRID);
    EmptyAndWiden(*ActiveIsland().Storage);
}

Island& EconomyTest::AddIsland(EnumRegion region) {
    Island& island = *IslandManager::Instance()->GenerateIsland(MapGeneratorSettings(region), /*setActive=*/true);
    MakeMeadow(WHOLE_GRID);
    EmptyAndWiden(*island.Storage);
    return island;
}

const GameEntityData* EconomyTest::Record(std::string_view identifier) {
    return GameEntityPrefabManager::Instance()->Entities[identifier];
}

std::string EconomyTest::Standing(Vec2i cell) {
    return FieldAt(cell)->Object ? FieldAt(cell)->Object->Data->Identifier : "";
}

Resource& EconomyTest::PlaceRipe(std::string_view identifier, Vec2i cell) {
    // Only the first spot is made ripe; its timer is stopped so that the growth begun by building
    // does not run on.
    Resource& spot = *Place<ResourceField>(identifier, cell).ResourceSpots.front();
    spot.Timer.Stop();
    spot.Refill();
    return spot;
}

void EconomyTest::Select(std::initializer_list<Vec2i> cells) {
    std::vector<GridField*> fields;
    for (const Vec2i cell : cells) fields.push_back(FieldAt(cell));
    UIManager::Instance()->OpenFieldMenu(fields);
    RunFrames();
}

int EconomyTest::Stock(EnumResource resource) {
    return GlobalResourceManager::TargetStorage(resource)->Balance(resource);
}

void EconomyTest::SetStock(EnumResource resource, int amount) {
    // Books the difference: from a stock of 20, asking for 50 transacts +30, and asking for 16
    // transacts -4.
    GlobalResourceManager::Transact(resource, amount - Stock(resource));
}

std::optional<EnumIndicator> EconomyTest::Indicator(const GameComponent& building) {
    return building.IndicatorHandler->ShownIndicator();
}

void EconomyTest::Learn(EnumResearch research) {
    ResearchManager::Instance()->Research(ResearchManager::GetResearchData(research), /*forFree=*/true);
}

DifficultySettings& EconomyTest::Difficulty() {
    return DifficultyManager::Instance()->Current;
}

}  // namespace rz
