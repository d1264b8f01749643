/*
 * Turns a fresh game into a late one by playing it quickly through the game's own managers. Build
 * first hands out research and treasure, then goes through the island plans: each island is found
 * or generated, cleared of camps, stocked and settled. Shipping and the final filling up wait
 * until all islands stand. Then game time runs on, and the siege begins last.
 */
#include "empire/Empire.h"

#include "core/clock/GameTimeManager.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/research/ResearchManager.h"
#include "empire/Shipping.h"
#include "foundation/TypeExtensions.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/units/UnitStorage.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGeneratorSettings.h"

namespace rz {
namespace {

// The number of ships at scale 1. A scale of 0.5 gives 15, and one of 0.1 would give 3, so the
// minimum of 4 applies.
constexpr int SHIPS = 30;
constexpr int FEWEST_SHIPS = 4;
constexpr int STARTING_STOCK = 400;
constexpr int TREASURE = 250'000;
/// The favor that gives the islands their slots.
constexpr int FAVOR = 4'095;
/// Long enough for the fields to ripen and the chains to fill.
constexpr int SETTLING_SECONDS = 1'200;

/// Takes every camp, or all but that of the boss, which it returns.
EnemyCamp* Conquer(Island& island, bool spareBoss) {
    EnemyCamp* spared = nullptr;
    for (const auto& [id, sector] : island.Sectors) {
        EnemyCamp* camp = sector->Camp();
        // Only the first camp with a boss is spared; any further one is conquered like the rest.
        if (camp && spareBoss && !spared && camp->HasBoss()) {
            spared = camp;
        } else if (camp) {
            camp->Conquer();
        }
    }
    return spared;
}

void Besiege(EnemyCamp& camp) {
    BattleManager& battles = *BattleManager::Instance();
    UnitStorage& garrison = *camp.Island()->Units;
    battles.SelectCamp(&camp);
    for (const EnumUnit unit : {EnumUnit::Knight, EnumUnit::LongbowArcher, EnumUnit::Cavalry}) {
        // Fills the garrison to the brim before the idle units are counted below.
        garrison.Transact(unit, garrison.FreeSpace(unit));
        battles.SetSelectedUnit(unit);
        // No type takes more than a third of the limit, which leaves room for all three: with a
        // limit of 90, at most 30 of each.
        battles.SetSelectedUnitAssigned(std::min(garrison.IdleUnits(unit), battles.AssignLimit() / 3));
    }
    battles.StartBattle();
    battles.Clear();
}

}  // namespace

void Empire::Build(double scale) {
    TutorialManager::Instance()->Skip();
    TutorialManager::Instance()->CloseSheet();
    ResearchManager::Instance()->Cheat();
    GlobalResourceManager::Transact(std::vector<ResourceItem>{
        {EnumResource::Coin, TREASURE}, {EnumResource::Mana, TREASURE}, {EnumResource::Favor, FAVOR}});

    IslandManager& islands = *IslandManager::Instance();
    // A deque does not move its elements when it grows at the end, so references to earlier
    // settlements stay valid.
    std::deque<Settlement> settlements;
    EnemyCamp* lastCamp = nullptr;
    for (const IslandPlan& plan : IslandPlan::ForScale(scale)) {
        // Taken before the settlement is added, so the first island has number 0.
        const int number = static_cast<int>(settlements.size());
        // The first plan settles the island that is already there, so its terrain is not
        // generated.
        Island& island = number == 0 ? *islands.ActiveIsland : *islands.GenerateIsland(plan.Terrain(number), false);
        // The first two islands lose all their camps. From the third on, the boss is spared until
        // one has been found, so there is one camp to besiege.
        if (EnemyCamp* spared = Conquer(island, /*spareBoss=*/number > 1 && !lastCamp)) lastCamp = spared;
        island.Storage->TransactAll(STARTING_STOCK);

        Settlement& settlement = settlements.emplace_back(island, plan);
        settlement.BuildTown();
        settlement.BuildBarracks();
        settlement.MeetDemands();
    }
    ConnectSettlements(settlements, std::max(FEWEST_SHIPS, RoundToInt(SHIPS * scale)));
    for (Settlement& settlement : settlements) settlement.FillUp();

    // The siege starts after this leap in time, or the battle would already have run through it.
    GameTimeManager::Instance()->Cheat(SETTLING_SECONDS);
    Besiege(Required(lastCamp, "camp to besiege"));
    // Index 1 is the capital, and it exists because ForScale gives at least five plans.
    islands.SetIslandActive(&settlements[1].Island);
}

}  // namespace rz
