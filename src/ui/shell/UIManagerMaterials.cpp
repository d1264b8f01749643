/*
 * Picks the materials shown for the current island and writes them as a row of slots. In portrait,
 * the cost of a planned building or upgrade comes first; otherwise the candidates are the
 * materials of the unlocked population tiers. ChooseShown then cuts the candidates down to the
 * places there are, and each row opens the island storage when clicked.
 */
#include "core/content/GameEntityData.h"
#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/ResourceStorage.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/House.h"
#include "economy/population/PopulationManager.h"
#include "economy/production/Upgrade.h"
#include "foundation/binding/LiveBindingManager.h"
#include "foundation/collections/ListQueries.h"
#include "meta/tutorial/TutorialManager.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

using Slots = std::vector<const ResourceStorageItem*>;

constexpr int PORTRAIT_COUNT = 3;

/// The smaller the landscape interface, the more materials fit.
int LandscapeCount(int scaling) {
    constexpr int UNLIMITED = 1000;
    // A setting of -7 gives 6 places, -6 to -3 give 7, and from -2 up the limit is 1000, so
    // ChooseShown needs no special case.
    return scaling < -6 ? 6 : scaling < -2 ? 7 : UNLIMITED;
}

/// What the player is about to pay for: the building being placed, else the upgrade of the selected one.
const GameEntityData* PlannedBuilding(const GridField* selectedField) {
    const ConstructionManager& construction = *ConstructionManager::Instance();
    if (construction.IsConstructing && construction.SelectedBuildingToBuild)
        return construction.SelectedBuildingToBuild;
    if (!selectedField) return nullptr;
    const auto* upgrade = selectedField->TryGetComponent<Upgrade>();
    // An Upgrade component without an upgrade falls through to the house. A null result makes the
    // caller show the tier materials.
    if (upgrade && upgrade->HasUpgrade()) return upgrade->UpgradesTo;
    const auto* house = selectedField->TryGetComponent<House>();
    return house ? house->UpgradesTo : nullptr;
}

// Skips resources the island has no slot for, global ones and repeats, so a material used by two
// tiers appears once, at its first position.
void AddSlot(Slots& slots, const Island& island, EnumResource resource) {
    const ResourceStorageItem* slot = island.Storage->GetResourceStorage(resource);
    if (slot && !EnumResourceExtensions::IsGlobal(resource) && !ContainsF(slots, slot)) slots.push_back(slot);
}

Slots MaterialsOfCost(const Island& island, const GameEntityData& building) {
    Slots slots;
    for (const ResourceItem& item : building.Cost()) AddSlot(slots, island, item.Resource);
    return slots;
}

Slots MaterialsOfOfferedTiers(const Island& island) {
    Slots slots;
    for (const EnumPopulation population : island.RegionData()->AvailablePopulations) {
        const PopulationTierData* tier = PopulationManager::Instance()->GetPopulationTierData(population);
        if (!tier || !ConstructionManager::BuildingsForTierUnlocked(population)) continue;
        for (const EnumResource material : tier->UsedMaterials) AddSlot(slots, island, material);
    }
    return slots;
}

/// Prefers the later candidates, and takes an empty one only when it would otherwise leave a place free.
Slots ChooseShown(const Slots& candidates, int places, bool showEmpty) {
    Slots shown;
    for (int index = Items::CountOf(candidates) - 1; index >= 0 && places > 0; --index) {
        // `index` is also the number of candidates still to come. Example with A to E, C and E
        // empty, 3 places: E is skipped (4 >= 3), D taken, C skipped (2 >= 2), B and A taken,
        // giving A, B, D.
        if (!showEmpty && candidates[index]->IsEmpty() && index >= places) continue;
        // Walking backwards but inserting at the front keeps the candidates' order.
        shown.insert(shown.begin(), candidates[index]);
        --places;
    }
    return shown;
}

}  // namespace

void UIManager::UpdateMaterialDisplay() {
    const Island& island = *IslandManager::CurrentIsland();
    // Landscape ignores the planned building and keeps to the tier materials.
    const GameEntityData* planned = _IsPortrait ? PlannedBuilding(SelectedField()) : nullptr;
    const Slots candidates = planned ? MaterialsOfCost(island, *planned) : MaterialsOfOfferedTiers(island);
    const int places = TutorialManager::Instance()->UIMaterialCount().value_or(
        _IsPortrait ? PORTRAIT_COUNT : LandscapeCount(UIScalingLandscape.Value()));

    const auto writeRow = [this](LiveBindingNode& row, const ResourceStorageItem* slot) {
        row.UpdateObject(slot).UpdateEvent([this] { OpenDialog(EnumDialog::IslandStorage); }, "OnClick");
    };
    LiveBindingManager::T("Island", "Current")
        .UpdateList(ChooseShown(candidates, places, planned != nullptr), writeRow, "Material");
}

}  // namespace rz
