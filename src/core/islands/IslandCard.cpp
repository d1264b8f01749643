/*
 * Turns an island's current state into the named values and commands of its card, and ranks what
 * the island has to announce. Island::UpdateLiveBindings runs the helpers one after another, each
 * filling its own part of the node. The battle position that ShowConquest returns is handed on to
 * InstallCommands, whose jump command needs it. Commands change the island or call a manager and
 * leave the node alone, so their effect shows when the card is next filled. For that reason the
 * open options and the armed abort button are fields of the island, not of the card.
 */
#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/entities/GameEntity.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "economy/population/Population.h"
#include "foundation/Helper.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/binding/WhileAlive.h"
#include "foundation/collections/ListEdits.h"
#include "military/camp/EnemyCamp.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/input/InputManager.h"
#include "ui/shell/UIManager.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipData.h"

namespace rz {
namespace {

/// The frame of the card.
enum CardState : int { ACTIVE = 0, QUIET = 1, CONTESTED = 2 };

// The active island is tested first, so it stays ACTIVE even if it is not conquered. QUIET covers
// two opposite cases: an island that is not discovered yet and one that is already conquered.
CardState StateOf(const Island& island) {
    if (&island == IslandManager::CurrentIsland()) return ACTIVE;
    return island.IsDiscovered() && !island.IsConquered() ? CONTESTED : QUIET;
}

std::vector<const Sprite*> FertilityIcons(const Island& island) {
    return SelectF(island.Fertilities, EnumFertilityMethods::Icon);
}

std::vector<const Sprite*> DepositIcons(const Island& island) {
    return SelectF(island.DepositTypes(), EnumDepositMethods::Icon);
}

void ShowIcon(LiveBindingNode& item, const Sprite* icon) {
    item.UpdateSprite(icon, "Icon");
}

/// The camps of the sectors that are revealed and not conquered.
struct Front {
    int Open = 0;
    int Besieged = 0;
    // Stays 0 if no open sector has a camp, and the icon is then looked up for tier 0.
    int StrongestTier = 0;
    bool StrongestHasBoss = false;
    // The first one in the order of the sectors, not owned; null if no besieged camp has finished
    // its battle.
    const EnemyCamp* FinishedBattle = nullptr;
};

// Gathers everything in one pass. Besieged sectors are counted in Open as well, so the difference
// of the two is the number of open sectors without a siege. An open sector without a camp adds to
// Open alone.
Front SurveyFront(const Island& island) {
    Front front;
    for (const auto& [id, sector] : island.Sectors) {
        if (!sector->IsRevealed || sector->IsConquered) continue;
        ++front.Open;
        const EnemyCamp* camp = sector->Camp();
        if (!camp) continue;
        // A boss decides between equal tiers but does not outrank a higher one. Given tier 2, tier
        // 3 and tier 3 with a boss, in that order, the result goes from 2 to 3 and then gains the
        // boss; a further tier 3 without a boss fails both tests and changes nothing.
        if (camp->Tier > front.StrongestTier || (camp->HasBoss() && camp->Tier >= front.StrongestTier)) {
            front.StrongestTier = camp->Tier;
            front.StrongestHasBoss = camp->HasBoss();
        }
        if (!camp->IsUnderSiege()) continue;
        ++front.Besieged;
        // Keeping the first find means that HasWon and the jump target describe the same battle.
        if (camp->IsBattleOver && !front.FinishedBattle) front.FinishedBattle = camp;
    }
    return front;
}

/// A ship that has just arrived comes first, then a chartered one, then the largest.
int Prominence(const Ship* ship) {
    return (ship->HasArrivalNotification() ? 100000 : 0) + (ship->IsChartered() ? 10000 : 0) + ship->Data->Capacity();
}

/// The building style of the trading post's tier. The post's cell outlives it, and may hold a tree or a camp by now.
const Sprite* TownIcon(const Island& island) {
    const GridField* post = island.GetField(island.KontorCoordinate);
    const PopulationTierData* tier =
        post && post->Object ? EnumPopulationExtensions::Data(post->Object->Data->UnlockTier) : nullptr;
    // The region's icon steps in if the field, the object on it or the data of its tier is
    // missing.
    return tier ? tier->GenericBuildingIcon : island.RegionData()->GenericBuildingIcon;
}

void ShowShipsOrBuildings(LiveBindingNode& card, Island& island) {
    const std::vector<Ship*> idle = WhereF(island.Ships, &Ship::IsIdle);
    // Only idle ships count: an island whose ships are all occupied shows its buildings instead.
    if (!card.IfUpdateBool(!idle.empty(), "HasShips")) {
        UIHelper::UpdateMultiIcon(card.T("Buildings"), {.BuildingIcon = TownIcon(island)})
            .UpdateString(island.BuildingCount);
        return;
    }

    // The early return above guarantees at least one idle ship, which the dereference needs. Among
    // equal scores the first ship wins.
    Ship* shown = *std::ranges::max_element(idle, {}, Prominence);
    // The command keeps a handle to the ship, not the raw pointer, because the click may come long
    // after this update.
    UIHelper::UpdateMultiIcon(card.T("Ships"), {.Icon = shown->Icon()})
        .UpdateBool(shown->HasArrivalNotification(), "HasArrival")
        .UpdateString(std::ssize(idle))
        .UpdateEvent(WhileAlive(island, [ship = Handle(shown)](Island& target) { target.JumpToShips(ship); }),
                     "OnJumpToShips");
}

/// Returns where the first finished battle waits.
std::optional<Vec2> ShowConquest(LiveBindingNode& card, const Island& island) {
    // Conquest replaces the front altogether: the card shows the favor value, no sector is
    // surveyed and there is no battle to jump to.
    if (card.IfUpdateBool(island.IsConquered(), "IsConquered")) {
        UIHelper::UpdateMultiIcon(card.T("ExemplarValue"), {.Icon = EnumResourceExtensions::Icon(EnumResource::Favor)})
            .UpdateString(island.TotalExemplarValue());
        return std::nullopt;
    }

    const Front front = SurveyFront(island);
    const Sprite* camp = SpriteMappingManager::Instance()->CampTierToIcon(front.StrongestTier, front.StrongestHasBoss);
    // With 5 open sectors, 2 of them besieged, the text reads "3(+2)"; without a siege the bracket
    // is left out.
    const std::string sieges = front.Besieged > 0 ? fmt::format("(+{})", front.Besieged) : "";
    LiveBindingNode& sectors = UIHelper::UpdateMultiIcon(card.T("Sectors"), {.BuildingIcon = camp});
    sectors.UpdateString(fmt::format("{}{}", front.Open - front.Besieged, sieges));
    // FinishedBattle may be null, so its result and field are read only past this check. A
    // finished battle must have its BattleResult by then.
    if (!sectors.IfUpdateBool(front.FinishedBattle != nullptr, "HasFinishedBattle")) return std::nullopt;
    sectors.UpdateBool(front.FinishedBattle->BattleResult->HasWon, "HasWon");
    return front.FinishedBattle->Field->Position();
}

void ShowPeople(LiveBindingNode& card, const Island& island) {
    island.Population->SyncStatsToUI(card.T("Population"));
    // An island without inhabitants shows its map size instead.
    if (!card.IfUpdateBool(island.PopulationCount() > 0, "HasPopulation")) {
        card.T("Size").UpdateBool(true, "Icon").UpdateInt(island.MapSettings->MapSize.x, "Value");
    }
    // With 4 idle and 2 busy units Stats reads "4 (+2)"; with none busy it reads just "4".
    const int busy = island.UnitBusyCount();
    card.T("Units")
        .UpdateBool(true, "Icon")
        .UpdateString(island.UnitCount())
        .UpdateString(fmt::format("{}{}", island.UnitIdleCount(), busy > 0 ? fmt::format(" (+{})", busy) : ""),
                      "Stats");
}

/// The `index`-th of the region's offers that the voyage may find, or `None`.
template <class Entry, class Value>
Value PooledOffer(const std::vector<Entry>& offers, Value Entry::*value, const HashSet<Value>& pool, int index) {
    // The index drops only at offers in the pool, because && skips the decrement for the others.
    // With offers A, B and C, a pool of A and C and index 1, A lowers the index to 0, B is passed
    // over and C is returned.
    for (const Entry& offer : offers) {
        if (pool.Contains(offer.*value) && index-- == 0) return offer.*value;
    }
    return Value::None;
}

/// What the player asked for, not what the island has: that stays a surprise.
void ShowExpectations(LiveBindingNode& discovery, const MapGeneratorSettings& settings, const RegionData& region) {
    discovery.T("Size").UpdateBool(true, "Icon").UpdateString(settings.MapSize.x);
    discovery.T("MountainCount").UpdateBool(true, "Icon").UpdateString(settings.MountainCount);
    discovery.T("RiverCount").UpdateBool(true, "Icon").UpdateString(settings.RiverCount);

    // The offers are fetched once into the capture, and each row searches them from the start. If
    // more types are asked for than the pool matches, the surplus rows get the icon of None.
    const auto showFertility = [&, offers = region.AvailableFertilities()](LiveBindingNode& item, int index) {
        const EnumFertility fertility =
            PooledOffer(offers, &RegionFertilityData::Fertility, settings.FertilityPool, index);
        item.UpdateSprite(EnumFertilityMethods::Icon(fertility), "Icon");
    };
    discovery.UpdateBool(settings.FertilityTypeCount > 0, "HasFertilityPreview")
        .UpdateProceduralList(settings.FertilityTypeCount, showFertility, "FertilityPreview");

    // Picks its offer as the fertility rows do, and adds the spots set for the same index, such as
    // "2x".
    const auto showDeposit = [&, offers = region.AvailableDeposits()](LiveBindingNode& item, int index) {
        const EnumDeposit deposit = PooledOffer(offers, &RegionDepositData::Deposit, settings.DepositPool, index);
        item.UpdateSprite(EnumDepositMethods::Icon(deposit), "Icon")
            .UpdateString(fmt::format("{}x", settings.DepositSpots(index)), "Text");
    };
    discovery.UpdateBool(settings.DepositTypeCount > 0, "HasDepositPreview")
        .UpdateProceduralList(settings.DepositTypeCount, showDeposit, "DepositPreview");
}

// Opening and closing both disarm the abort button, so a press from before does not count as the
// first of two.
void ToggleDiscoveryOptions(Island& island) {
    island.ShowDiscoveryOptions = !island.ShowDiscoveryOptions;
    island.DiscoveryAbortUnlocked = false;
}

/// The first press only arms the button.
void PressAbort(Island& island) {
    // exchange hands back the old value: the first press finds false, stores true and stops there,
    // the second finds true and calls the voyage off. Besides the toggle above,
    // IslandManager::OnIslandDialogOpen clears the flag.
    if (std::exchange(island.DiscoveryAbortUnlocked, true)) IslandManager::Instance()->AbortDiscovery(&island);
}

void ShowVoyage(LiveBindingNode& discovery, Island& island) {
    discovery
        .UpdateString(Helper::SecondsToTimeString(GameTimeManager::RemainingSecondsToTick(island.DiscoveredAt)),
                      "DiscoveredIn")
        .UpdateBool(island.ShowDiscoveryOptions, "ShowDiscoveryOptions")
        .UpdateBool(island.DiscoveryAbortUnlocked, "AbortUnlocked")
        .UpdateBool(!island.IsSpecialIsland(), "CanAbort")
        .UpdateEvent(WhileAlive(island, ToggleDiscoveryOptions), "OnToggleShowDiscoveryOptions")
        .UpdateEvent(WhileAlive(island, PressAbort), "OnAbort");
    ShowExpectations(discovery, *island.MapSettings, *island.RegionData());
}

void InstallCommands(LiveBindingNode& card, Island& island, std::optional<Vec2> battle) {
    const auto travel = [](Island& target) { IslandManager::Instance()->SetIslandActive(&target); };
    const auto jumpToBattle = [travel, battle](Island& target) {
        // Travel must come first: SetIslandActive restores the camera remembered for the island,
        // which would undo a move made before it. The battle was copied when the card was filled;
        // without one, the command is plain travel.
        travel(target);
        if (battle) InputManager::Instance()->MoveCameraTo(*battle);
    };
    card.UpdateEventWithStringParameter(
            WhileAlive(island, [](Island& target, const std::string& name) { target.Name = name; }), "OnNameChange")
        .UpdateEvent(WhileAlive(island, jumpToBattle), "OnJumpToBattle")
        .UpdateEvent(WhileAlive(island, travel), "OnTravel")
        .UpdateEvent(WhileAlive(island, [](Island& target) { UIManager::Instance()->OpenIslandSellDialog(&target); }),
                     "OnPrepareSell")
        .UpdateEvent([] { UIManager::Instance()->ExecuteIslandSell(); }, "OnSell");

    // The card moves within the list of its own region, which suits SwapIslands, as that ignores a
    // pair from different regions.
    IslandManager& manager = *IslandManager::Instance();
    UIHelper::UpdateReorderLiveBindings(card, manager, manager.IslandsByRegion.At(island.Region()), &island,
                                        [&manager](Island* a, Island* b) { manager.SwapIslands(a, b); });
}

}  // namespace

void Island::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateBool(IsSellable(), "IsSellable").UpdateInt(StateOf(*this), "State");
    node.UpdateBool(!Fertilities.empty(), "HasFertilities")
        .UpdateList(FertilityIcons(*this), ShowIcon, "Fertilities")
        .UpdateBool(!DepositTypes().empty(), "HasDeposits")
        .UpdateList(DepositIcons(*this), ShowIcon, "Deposits");
    UpdateLiveBindingsForIslandSelectionList(node);

    ShowShipsOrBuildings(node, *this);
    const std::optional<Vec2> battle = ShowConquest(node, *this);
    ShowPeople(node, *this);
    // IfUpdateBool gives back the flag it publishes, so the voyage part is filled only while the
    // island is undiscovered.
    if (!node.IfUpdateBool(IsDiscovered(), "IsDiscovered")) ShowVoyage(node.T("Discovery"), *this);
    InstallCommands(node, *this, battle);
}

// Shared by the card and by IslandManager::UpdateIslandSelector: a value added here reaches both.
void Island::UpdateLiveBindingsForIslandSelectionList(LiveBindingNode& node) const {
    UpdateFertilitiesAndDeposits(node);
    node.UpdateBool(this == IslandManager::CurrentIsland(), "IsCurrent").UpdateString(Name, "Name");
}

void Island::UpdateFertilitiesAndDeposits(LiveBindingNode& node) const {
    std::vector<const Sprite*> icons = FertilityIcons(*this);
    AddRange(icons, DepositIcons(*this));
    node.UpdateList(icons, ShowIcon, "FertilitiesAndDeposits");
}

// The numbers are ranks as well as kinds. IslandManager::SyncToUI takes the highest one in a
// region as its badge, so a won battle covers a lost one, and NOTHING must stay below the others.
int Island::NotificationType() const {
    constexpr int BATTLE_WON = 2;
    constexpr int BATTLE_LOST = 1;
    constexpr int SHIP_ARRIVED = 0;
    constexpr int NOTHING = -1;

    const auto anySector = [this](bool (Sector::*has)() const) {
        return std::any_of(Sectors.begin(), Sectors.end(),
                           [has](const auto& entry) { return std::invoke(has, entry.second); });
    };
    if (anySector(&Sector::HasWinNotification)) return BATTLE_WON;
    if (anySector(&Sector::HasLostNotification)) return BATTLE_LOST;
    return std::ranges::any_of(Ships, [](const Ship* ship) { return ship->IsIdle() && ship->HasArrivalNotification(); })
               ? SHIP_ARRIVED
               : NOTHING;
}

}  // namespace rz
