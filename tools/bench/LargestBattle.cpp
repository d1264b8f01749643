/*
 * Sets up a battle in the running game and describes it. `Prepare` generates an island, finds its
 * strongest camp, selects it and fills both the garrison and the attack; `Describe` then reads the
 * two sides back from the battle manager. Everything goes through the game's global managers, so a
 * game must be live and have a ship, and its state is changed for good.
 */
#include "LargestBattle.h"

#include <fmt/format.h>

#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/islands/Sector.h"
#include "core/resources/GlobalResourceManager.h"
#include "foundation/TypeExtensions.h"
#include "military/battle/BattleManager.h"
#include "military/camp/EnemyCamp.h"
#include "military/garrison/GarrisonManager.h"
#include "military/units/UnitData.h"
#include "military/units/UnitStorage.h"
#include "ui/shell/UIManager.h"
#include "world/discovery/IslandSearchManager.h"
#include "world/generation/MapGeneratorSettings.h"
#include "world/ships/Ship.h"
#include "world/ships/ShipManager.h"

namespace rz {
namespace {

/// Enough for every step of a search, so that only its limits stop the island from growing.
constexpr int CARTOGRAPHY = 1'000'000;
/// The north's camps are drawn as if its islands were larger.
constexpr EnumRegion STRONGEST_REGION = EnumRegion::Northern;

int Strength(const EnemyCamp& camp) {
    // Added up in 64 bits and narrowed only at the end, so that the sum of many stacks does not
    // overflow on the way.
    std::int64_t strength = 0;
    for (const UnitStorageItem& stack : camp.Units) strength += stack.Data()->Strength(stack.Count);
    return Saturate(strength);
}

/// The largest island that a search in the region can shape, generated as a submitted search generates it.
Island& DiscoverLargestIsland() {
    // Has to be granted before the steps below, which go on only while the search allows a larger
    // value.
    GlobalResourceManager::Transact(EnumResource::Cartography, CARTOGRAPHY);
    IslandSearchManager& search = *IslandSearchManager::Instance();
    search.OpenDialog(STRONGEST_REGION, &Required(ShipManager::Instance()->Ships.front(), "ship"));
    while (search.IslandSize.IncAllowed()) search.IslandSize.Inc();
    while (search.KontorLevel.IncAllowed()) search.KontorLevel.Inc();
    // A copy, taken while the search still holds its settings, since the reset below comes before
    // the island is generated.
    MapGeneratorSettings settings = search.Settings.value();
    settings.PostProcess();
    UIManager::Instance()->CloseDialog(false);
    search.Reset();
    return *IslandManager::Instance()->GenerateIsland(settings, false);
}

/// Spreads `limit` over the types, so that every one of them fights as a stack of its own.
void AssignEvenly(BattleManager& battles, UnitStorage& garrison, const std::vector<EnumUnit>& types, int limit) {
    for (std::size_t index = 0; index < types.size(); ++index) {
        // Dividing what is left by the types that are left uses up the limit exactly: 10 over
        // three types gives 10/3 = 3, 7/2 = 3 and 4/1 = 4. With fewer units than types, the first
        // ones get none.
        const int share = limit / static_cast<int>(types.size() - index);
        limit -= share;
        // The units enter the garrison before they are assigned, and no more of them than it has
        // room for.
        garrison.Transact(types[index], std::min(share, garrison.FreeSpace(types[index])));
        // The assignment below applies to the selected unit, so the selection must come first.
        battles.SetSelectedUnit(types[index]);
        battles.SetSelectedUnitAssigned(share);
    }
}

}  // namespace

EnemyCamp& LargestBattle::Prepare() {
    Island& island = DiscoverLargestIsland();
    EnemyCamp* strongest = nullptr;
    for (const auto& [id, sector] : island.Sectors) {
        EnemyCamp* camp = sector->Camp();
        // Sectors without a camp are passed over, and among equals the first one stays.
        if (camp && (!strongest || Strength(*camp) > Strength(*strongest))) strongest = camp;
    }
    EnemyCamp& camp = Required(strongest, "camp on the largest island");

    BattleManager& battles = *BattleManager::Instance();
    // `Describe` later takes the camp from this selection.
    battles.SelectCamp(&camp);
    std::vector<EnumUnit> fighters;
    std::vector<EnumUnit> supporters;
    for (const UnitData* type : GarrisonManager::Instance()->PlayerUnits()) {
        (type->HasSupporter ? supporters : fighters).push_back(type->Identifier());
    }
    UnitStorage& garrison = Required(battles.IslandUnits(), "garrison");
    // Fighters and supporters have separate limits, so each group is spread on its own.
    AssignEvenly(battles, garrison, fighters, battles.AssignLimit());
    AssignEvenly(battles, garrison, supporters, battles.SupporterLimit());
    return camp;
}

// Needs a selected camp, which it uses without a test. Each stack brings its own leading space,
// hence none before the placeholders below.
std::string LargestBattle::Describe() {
    const BattleManager& battles = *BattleManager::Instance();
    std::string attack;
    for (const auto& [type, count] : battles.AssignedUnits) attack += fmt::format(" {}x{}", count, EnumName(type));
    std::string camp;
    for (const UnitStorageItem& stack : battles.SelectedCamp->Units) {
        camp += fmt::format(" {}x{}", stack.Count, EnumName(stack.Type));
    }
    const Vec2i size = battles.SelectedCamp->Island()->MapSettings->MapSize;
    return fmt::format("attack{} against camp{} (strength {}) on {}x{}", attack, camp, Strength(*battles.SelectedCamp),
                       size.x, size.y);
}

}  // namespace rz
