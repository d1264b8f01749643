/*
 * Counts what stands in the running game and puts it into one line of text. Take walks every field
 * of every island, then the population tiers and the ships, and reads them through the managers'
 * instances, so a game must be running. It changes nothing in the game, and the result is a
 * snapshot that does not follow later changes.
 */
#include "empire/Census.h"

#include "core/entities/GameEntity.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/population/House.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/Factory.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/Portal.h"
#include "military/camp/EnemyCamp.h"
#include "military/garrison/Barrack.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {

Census Census::Take() {
    Census census;
    for (const Island* island : IslandManager::Instance()->Islands) {
        ++census.Islands;
        census.Inhabitants += island->PopulationCount();
        for (const GridField* field : island->GridList) {
            // HasComponent counts as 0 or 1, so each field adds at most one house.
            census.Houses += field->HasComponent<House>();
            census.Barracks += field->HasComponent<Barrack>();
            census.Portals += field->HasComponent<Portal>();
            // The conditions are joined so that a field with several of these components counts
            // once. A barrack counts here as well as in Barracks.
            census.Producers += field->HasComponent<Factory>() || field->HasComponent<Gatherer>() ||
                                field->HasComponent<Harvester>() || field->HasComponent<Barrack>();
            // The pointer is null on a field without a camp.
            if (const auto* camp = field->TryGetComponent<EnemyCamp>()) census.Sieges += camp->IsUnderSiege();
        }
    }
    const PopulationManager& population = *PopulationManager::Instance();
    for (const PopulationTierData* tier : population.PopulationTierDatas) {
        // A tier counts once somebody lives in it, however many they are.
        census.Tiers += population.TotalPopulation(tier->Population) > 0;
    }
    for (const Ship* ship : ShipManager::Instance()->Ships) census.ShipsOnRoutes += ship->HasRoute();
    return census;
}

// The barracks stand in brackets because they are part of the production buildings, not in
// addition to them.
std::string Census::ToString() const {
    return fmt::format(
        "{} islands, {} houses with {} inhabitants of {} tiers, {} production buildings ({} barracks), {} portals, "
        "{} ships on routes, {} under siege",
        Islands, Houses, Inhabitants, Tiers, Producers, Barracks, Portals, ShipsOnRoutes, Sieges);
}

}  // namespace rz
