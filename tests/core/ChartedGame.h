/*
 * Turns small text drawings into islands for a test game. Chart creates an island, paints every
 * field from its letter, and then registers and activates it, so At looks up fields on the island
 * charted last unless a test activates another. The helpers for records, researches and packs go
 * through the game's managers, so a game has to be running before they are called.
 */
#pragma once

#include <string_view>
#include <vector>

#include "core/entities/GameEntity.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "meta/addons/AddOnManager.h"
#include "support/TestGame.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {

/// A game to which tests add islands drawn by hand.
class ChartedGame : public TestGame {
protected:
    /// Adds an island and makes it the active one. The rows run from north to south: '.' is grass, '~' water,
    /// '^' mountain, '=' a straight river and 'L' a river bend.
    static Island& Chart(const std::vector<std::string_view>& rows, EnumRegion region = EnumRegion::Normal) {
        IslandManager& manager = *IslandManager::Instance();
        Island& island = *manager.CreateNewIsland();
        // The first row sets the width, so there must be at least one row and no later row may be
        // shorter.
        const Vec2i size{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
        island.MapSettings = std::make_unique<MapGeneratorSettings>();
        island.MapSettings->Region = region;
        island.MapSettings->MapSize = size;
        for (int x = 0; x < size.x; ++x) {
            // Row 0 is the northern edge while y counts up from the south: of six rows, y 0 reads
            // rows[5].
            for (int y = 0; y < size.y; ++y) Paint(*island.GetField({x, y}, true), rows[size.y - 1 - y][x]);
        }
        island.OnSettingsReady();
        island.ComputeShipPositions();
        manager.AddIsland(&island);
        manager.SetIslandActive(&island);
        return island;
    }

    /// A square of grass.
    static Island& ChartMeadow(int size = 8, EnumRegion region = EnumRegion::Normal) {
        const std::string row(size, '.');
        // All rows are views of the one local string, which outlives the call; Chart only reads
        // letters from them.
        return Chart(std::vector<std::string_view>(size, row), region);
    }

    static GridField& At(int x, int y) { return Required(ActiveIsland().GetField({x, y}), "field"); }

    static const GameEntityData& Record(std::string_view identifier) {
        return Required(GameEntityPrefabManager::Instance()->GetGameEntityData(identifier), identifier);
    }

    static void Learn(EnumResearch research) {
        ResearchManager::Instance()->Research(EnumResearchExtensions::Data(research), true);
    }

    static void SwitchPack(EnumAddOn pack, bool active) {
        // Toggling flips the state, so a pack that already is as wanted must be left alone.
        if (AddOnManager::IsActive(pack) != active) AddOnManager::Instance()->AddOns[pack]->ToggleActivation();
    }

private:
    static void Paint(GridField& field, char terrain) {
        // Both river letters fall through to grass; what makes them a river is set separately
        // below.
        field.Type = terrain == '~'   ? EnumTileType::Water
                     : terrain == '^' ? EnumTileType::Mountain
                                      : EnumTileType::Grass;
        field.IsRiver = terrain == '=' || terrain == 'L';
        field.RiverFlow = terrain == '=' ? 0x14 : terrain == 'L' ? 0x12 : 0;
    }
};

}  // namespace rz
