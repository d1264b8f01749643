/*
 * Decides what the construction dialog lists and binds it to the UI. The tabs of a region come
 * from the tiers that have buildings there, a tab's buildings from a filter over all entities, and
 * the material row from the costs of those buildings; these lists are computed once and cached
 * until ClearCaches. OnConstructionDialogOpen repairs the remembered tab and building, and
 * UpdateConstructionDialog then binds tabs, materials, buttons and details. Clicks change
 * SelectedTab or SelectedBuilding, or start the placement.
 */
#include "economy/construction/ConstructionManager.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/entities/GameEntityPrefabManager.h"
#include "core/islands/EnumDeposit.h"
#include "core/islands/EnumFertility.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/GlobalResourceManager.h"
#include "economy/population/PopulationManager.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "meta/ascension/AscensionManager.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr EnumPopulation GLOBAL_TAB = EnumPopulation::None;

bool LivesIn(EnumRegion region, EnumPopulation tier) {
    return ContainsF(EnumRegionExtensions::Data(region)->AvailablePopulations, tier);
}

/// A building of no region is listed under its tier where that tier lives, and everywhere else in the global tab.
bool BelongsToTab(const GameEntityData& building, EnumRegion region, EnumPopulation tab) {
    // Take a building of no region with tier T: a region where T lives lists it under T and
    // nowhere else, another region only in the global tab, and there only if T has no record or is
    // available. A building that belongs to a different region gets no tab here.
    const bool isAtHome =
        building.Region == region || (building.Region == EnumRegion::None && LivesIn(region, building.UnlockTier));
    if (isAtHome) return building.UnlockTier == tab;
    const PopulationTierData* tier = EnumPopulationExtensions::Data(building.UnlockTier);
    return tab == GLOBAL_TAB && building.Region == EnumRegion::None && (!tier || tier->Available());
}

/// Why the building cannot be built on the active island, if it cannot.
std::optional<std::string> ObstacleText(const GameEntityData& building) {
    const auto text = [](std::string_view key, const auto&... values) {
        return Trans::TranslateFormat("Strings", key, values...);
    };
    // The first obstacle found is the one shown, so the order matters: a building that is locked
    // and also lacks its fertility reports the lock.
    if (!building.IsUnlockedByAddon()) return text("Construction/HintNotUnlockedAddOn");
    if (!building.IsUnlocked()) {
        if (building.IsUnlockedByResearch()) return text("Construction/HintNotUnlockedResearch");
        return text("Construction/HintNotUnlocked", building.UnlockAmount,
                    EnumPopulationExtensions::Name(building.UnlockTier));
    }
    if (!building.FertilityAvailable())
        return text("Construction/HintFertility", EnumFertilityMethods::Name(building.NeededFertility));
    if (!building.DepositAvailable()) {
        return text("Construction/HintDeposit",
                    EnumDepositMethods::Name(building.NeededDeposit, IslandManager::CurrentRegion()));
    }
    if (building.IsOnLimit()) return text("Construction/HintLimit");
    if (building.IsOnRegionLimit()) return text("Construction/HintRegionLimit");
    return std::nullopt;
}

void UpdateBuildHint(LiveBindingNode& node, const GameEntityData& building) {
    std::optional<std::string> hint = ObstacleText(building);
    // Set before the hint may be replaced below: the text for oversized buildings is a warning,
    // and the building stays buildable.
    node.UpdateBool(!hint, "SelectedBuildingIsBuildable");
    if (node.IfUpdateBool(!hint && building.IsOversized, "BuildHintIsWarning")) {
        const bool isSouthern = building.Region == EnumRegion::Southern;
        hint =
            Trans::Translate("Strings", isSouthern ? "Construction/HintMonumentSouthern" : "Construction/HintMonument");
    }
    if (node.IfUpdateBool(hint.has_value(), "ShowBuildHint")) node.UpdateString(hint, "BuildHint");
}

}  // namespace

const std::vector<EnumPopulation>& ConstructionManager::ConstructionTabs(EnumRegion region) {
    if (const auto* cached = _ConstructionTabCache.Find(region)) return *cached;
    std::vector<EnumPopulation> tabs;
    for (const PopulationTierData* tier : PopulationManager::Instance()->PopulationTierDatas) {
        if (!GetBuildingsOfPopulation(region, tier->Population).empty()) tabs.push_back(tier->Population);
    }
    // False sorts before true, so the tiers that live in the region come first and the rest after
    // them, each group in enum order. The global tab is appended after the sort to stay last.
    std::ranges::stable_sort(tabs, {},
                             [region](EnumPopulation tier) { return std::pair(!LivesIn(region, tier), tier); });
    if (!GetPopulationsOfGlobalTab(region).empty()) tabs.push_back(GLOBAL_TAB);
    return _ConstructionTabCache.Add(region, std::move(tabs));
}

const ConstructionManager::BuildingList& ConstructionManager::GetBuildingsOfPopulation(EnumRegion region,
                                                                                       EnumPopulation population) {
    if (const auto* cached = _BuildingCache.Find({region, population})) return *cached;
    BuildingList buildings =
        WhereF(GameEntityPrefabManager::Instance()->Entities.List, [&](const GameEntityData* building) {
            // Availability is evaluated once per cache fill, so a change to it shows only after
            // ClearCaches.
            return building->IsAvailable() && BelongsToTab(*building, region, population);
        });
    // Compared left to right: the unlock amount matters only within a tier, the order value only
    // for equal amounts, the total cost last. Full ties keep the order of the entity list. The
    // tier has to stay the first key, because GetPopulationsOfGlobalTab relies on it.
    std::ranges::stable_sort(buildings, {}, [](const GameEntityData* building) {
        return std::tuple(building->UnlockTier, building->UnlockAmount, building->UnlockOrderValue,
                          building->TotalCostAmount());
    });
    return _BuildingCache.Add({region, population}, std::move(buildings));
}

const std::vector<EnumPopulation>& ConstructionManager::GetPopulationsOfGlobalTab(EnumRegion region) {
    if (const auto* cached = _TabPopulationCache.Find(region)) return *cached;
    // The buildings are sorted by tier already.
    std::vector<EnumPopulation> tiers =
        SelectF(GetBuildingsOfPopulation(region, GLOBAL_TAB), &GameEntityData::UnlockTier);
    // `unique` removes only neighbouring duplicates, which is enough for sorted input: tiers 1, 1,
    // 2 become 1, 2.
    tiers.erase(std::unique(tiers.begin(), tiers.end()), tiers.end());
    return _TabPopulationCache.Add(region, std::move(tiers));
}

const std::vector<EnumResource>& ConstructionManager::GetMaterialsOfTab(EnumRegion region, EnumPopulation population) {
    if (const auto* cached = _MaterialCache.Find({region, population})) return *cached;
    std::vector<EnumResource> materials;
    for (const GameEntityData* building : GetBuildingsOfPopulation(region, population)) {
        // Skipped, so a material that only such buildings need does not appear in the tab's row.
        if (building->IsUnlockedByResearch() || building->IsOversized) continue;
        for (const ResourceItem item : building->RawCost) {
            if (!ContainsF(materials, item.Resource)) materials.push_back(item.Resource);
        }
    }
    // Moves coins to the front and keeps the others in the order they were found: A, Coin, B
    // becomes Coin, A, B.
    std::ranges::stable_partition(materials, [](EnumResource material) { return material == EnumResource::Coin; });
    return _MaterialCache.Add({region, population}, std::move(materials));
}

// The four caches are emptied together because the tabs, the global tiers and the materials are
// all derived from the building lists; clearing only some would let them contradict each other.
void ConstructionManager::ClearCaches() {
    _TabPopulationCache.Clear();
    _BuildingCache.Clear();
    _ConstructionTabCache.Clear();
    _MaterialCache.Clear();
}

bool ConstructionManager::GlobalBuildingsUnlocked(EnumRegion region) {
    return !AscensionManager::Instance()->IsFirstGame ||
           AnyF(GetBuildingsOfPopulation(region, GLOBAL_TAB), &GameEntityData::IsUnlocked);
}

bool ConstructionManager::IsTabUnlocked(EnumRegion region, EnumPopulation tab) {
    return tab == GLOBAL_TAB ? GlobalBuildingsUnlocked(region) : BuildingsForTierUnlocked(tab);
}

void ConstructionManager::OnConstructionDialogOpen() {
    const EnumRegion region = IslandManager::CurrentRegion();
    const std::vector<EnumPopulation>& tabs = ConstructionTabs(region);
    const bool buildingFits =
        !SelectedBuilding || SelectedBuilding->Region == region || SelectedBuilding->Region == EnumRegion::None;
    // The last tab and building are kept if they still suit this region. Otherwise both are
    // replaced together, so that the highlighted building comes from the tab that opens.
    if (ContainsF(tabs, SelectedTab) && IsTabUnlocked(region, SelectedTab) && buildingFits) return;
    SelectedTab = First(tabs);
    SelectedBuilding = First(GetBuildingsOfPopulation(region, SelectedTab));
}

void ConstructionManager::UpdateConstructionDialog() {
    LiveBindingNode& node = LiveBindingManager::T("Construction");
    const EnumRegion region = IslandManager::CurrentRegion();
    UpdateTabs(node, region);
    UpdateMaterials(node, region);
    const auto updateButton = [this](LiveBindingNode& button, const GameEntityData* building) {
        UpdateBuildingButton(button, building);
    };
    // The event reads SelectedBuilding when it fires, not when it is bound, so it starts whatever
    // is highlighted at the click.
    node.UpdateList(GetBuildingsOfPopulation(region, SelectedTab), updateButton, "Buildings")
        .UpdateEvent([this] { BeginConstruction(SelectedBuilding); }, "OnBeginConstruction");

    // With quick selection a tap starts the placement, so the details are needed only to explain why it did not.
    const bool showsDetails =
        SelectedBuilding && !(QuickSelection.Value() && SelectedBuilding->CanBeBuildOnCurrentIsland());
    // SelectedBuilding may be null up to here; the lines below dereference it and depend on this
    // return.
    if (!node.IfUpdateBool(showsDetails, "HasSelectedBuilding")) return;
    UpdateBuildHint(node, *SelectedBuilding);
    SelectedBuilding->UpdateLiveBindings(1, LiveBindingManager::T("Selection"));
    UIManager::Instance()->UpdateSelectionProduction({}, SelectedBuilding, &SelectedBuilding->Prefab.Prototype(),
                                                     /*drawRange=*/false);
}

void ConstructionManager::UpdateTabs(LiveBindingNode& node, EnumRegion region) {
    UIHelper::UpdateTabView(
        node, ConstructionTabs(region), SelectedTab,
        [this, region](EnumPopulation tab) {
            // A tap on a locked tab changes nothing. The last callback reports the lock with the
            // same test, so the two agree.
            if (IsTabUnlocked(region, tab)) SelectedTab = tab;
        },
        [](LiveBindingNode& button, EnumPopulation tab) {
            const bool isGlobal = tab == GLOBAL_TAB;
            button.UpdateSprite(
                isGlobal ? EnumRegionExtensions::Data(EnumRegion::HighSeas)->Icon : EnumPopulationExtensions::Icon(tab),
                "Icon");
        },
        [this, region](EnumPopulation tab) { return !IsTabUnlocked(region, tab); });
}

void ConstructionManager::UpdateMaterials(LiveBindingNode& node, EnumRegion region) {
    const auto updateMaterial = [](LiveBindingNode& item, EnumResource material) {
        UIHelper::UpdateMultiIcon(item, {.Icon = EnumResourceExtensions::Icon(material)})
            .UpdateString(GlobalResourceManager::TargetStorage(material)->Balance(material));
    };
    // The global tab mixes the buildings of many tiers, whose materials would not fit into one row.
    if (SelectedTab == GLOBAL_TAB && SelectedBuilding && !SelectedBuilding->RawCost.empty()) {
        // Shows the materials of the highlighted building alone. Without one, or if its cost is
        // empty, the global tab falls back to the full row below.
        node.UpdateList(SelectF(SelectedBuilding->RawCost, &ResourceItem::Resource), updateMaterial, "Material");
    } else {
        node.UpdateList(GetMaterialsOfTab(region, SelectedTab), updateMaterial, "Material");
    }
}

void ConstructionManager::UpdateBuildingButton(LiveBindingNode& node, const GameEntityData* building) {
    building->UpdateLiveBindingsForConstruction(node);
    const bool isSelected = building == SelectedBuilding;
    node.UpdateBool(isSelected, "IsSelected").UpdateEvent([this, building] { OnBuildingClicked(building); }, "OnClick");

    const int standing = IslandManager::CurrentIsland()->BuildingCounts[building];
    // Hidden at zero as well as when the option is off: with the option on, 3 standing buildings
    // show a 3 and none show nothing.
    LiveBindingNode& count = node.T("Ratio").UpdateBool(ShowBuildingCounts.Value() && standing > 0);
    if (ShowBuildingCounts.Value()) count.UpdateInt(standing).UpdateBool(isSelected, "Selected");
}

void ConstructionManager::OnBuildingClicked(const GameEntityData* building) {
    // The exchange yields the previous highlight, so the first tap on a building highlights it and
    // a second one starts the placement; with quick selection the first tap does both.
    // BeginConstruction refuses a building that cannot stand on this island, which then stays
    // highlighted so that its hint can be read.
    const bool wasSelected = std::exchange(SelectedBuilding, building) == building;
    if (wasSelected || QuickSelection.Value()) BeginConstruction(building);
}

}  // namespace rz
