/*
 * Carries out the panel's commands and answers whether an effect is of use to a field.
 * TryApplySowInRange finds the fields a building could sow and either has OfferSowing bind the
 * button or counts the spots for a preview. CollectSelectionStorage works on the selection of
 * UIManager, not on the handler's own list. EffectUsedOnField needs no handler state, so
 * BuildingRange calls it for its tints as well.
 */
#include "core/content/GameEntityData.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/population/House.h"
#include "economy/production/Factory.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/IslandGatherer.h"
#include "economy/production/Planter.h"
#include "economy/production/Portal.h"
#include "economy/production/ResourceField.h"
#include "economy/production/Seeder.h"
#include "economy/production/Transporter.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/translation/Trans.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

template <class... Workers>
bool AnyNeedsHeat(const GridField& field) {
    // A component that the field lacks counts as needing no heat, and the fold stops at the first
    // one that does.
    const auto needsHeat = [](const auto* worker) { return worker && worker->NeedsHeat(); };
    return (needsHeat(field.TryGetComponent<Workers>()) || ...);
}

// The cost is shown for all fields together: 3 fields at 5 of a good show 15, and "CanPay" needs
// enough for 3 times the single cost. A crop without a cost can be paid at once.
void OfferSowing(LiveBindingNode& selection, const std::vector<GridField*>& sowable, const GameEntityData* crop) {
    const int count = Items::CountOf(sowable);
    const std::vector<ResourceItem> cost = crop->Cost();
    const bool hasSpots = crop->Prefab.Prototype().Find<ResourceField>() != nullptr;
    selection.T("SowInRange")
        .UpdateString(Trans::Translate("Strings", hasSpots ? "FieldPanel/SowInRange" : "FieldPanel/SowInRangeBuilding"),
                      "Text")
        .UpdateBool(cost.empty() || GlobalResourceManager::CanPayTimes(cost) >= count, "CanPay")
        .UpdateBool(!cost.empty(), "HasCost")
        .UpdateList(SelectF(cost, [count](ResourceItem item) { return item * count; }), "Cost");

    // Holds handles, since the click can come long after the refresh. The list must not be empty
    // because of front(), which the caller ensures by offering only when something is sowable.
    const auto sow = [crop, targets = std::vector<Handle<GridField>>(sowable.begin(), sowable.end())] {
        // The fields lie on one island, so they go together.
        if (targets.front()) ConstructionManager::Instance()->Build({targets.begin(), targets.end()}, crop);
    };
    selection.UpdateEvent(sow, "OnSowInRange");
}

}  // namespace

bool FieldPanelHandler::TryApplySowInRange(Fields fields, bool isPreview, int& sowedSpotCount) {
    // Set before the early return, so the caller reads 0 for a building that sows nothing.
    sowedSpotCount = 0;
    if (fields.empty() || !shownEntityData || !ConstructionManager::CanBuildingSowInRange(shownEntityData))
        return false;

    const ConstructionManager& construction = *ConstructionManager::Instance();
    const GameEntityData* crop = shownEntityData->RelatedCrop;
    const std::vector<GridField*> sowable = construction.ComputeSowFieldsInRange(
        {fields.begin(), fields.end()}, ConstructionManager::BuildingSowRange(shownEntityData), crop);

    // A placed building gets the button, a preview just the count below, and that only while
    // sowing in range is switched on.
    canSowInRange = !isPreview && !sowable.empty();
    if (canSowInRange) OfferSowing(*nodeSelection, sowable, crop);
    if (isPreview && construction.SowInRange()) {
        const ResourceField* spots = crop->Prefab.Prototype().Find<ResourceField>();
        // With 4 sowable fields and 6 spots per field the count is 24; a crop without a
        // ResourceField counts once per field, which gives 4.
        sowedSpotCount = Items::CountOf(sowable) * (spots ? spots->ResourceSpotCountWhenBuilt : 1);
    }
    return true;
}

void FieldPanelHandler::CollectSelectionStorage(int index, EnumStorageType storageType) {
    for (const GridField* field : UIManager::Instance()->SelectedFields()) {
        auto* storage = field->TryGetComponent<InternalStorage>();
        if (!storage) continue;
        const ResourceStorage& side =
            storageType == EnumStorageType::Input ? storage->InputResources : storage->OutputResources;
        // The selected buildings may hold different numbers of goods, so one with too few slots is
        // skipped. The type is read per building, so the same index can move different goods.
        if (index < side.Count()) storage->TransferToIsland(storageType, std::nullopt, side[index].Type);
    }
}

bool FieldPanelHandler::EffectUsedOnField(const GridField* field, std::span<const EnumFieldFlag> emittedFlags,
                                          bool emitsNeed) {
    // An emitter of a need matters to houses alone, and its flags are not looked at.
    if (emitsNeed) return field->HasComponent<House>();
    const auto isDoubled = [&](const auto* worker) {
        return worker && ContainsF(emittedFlags, worker->DoubleProductionFlag);
    };
    // The flag that doubles production is the worker's own, so the same effect can be of use to
    // one gatherer and not to another. Heat is tested afterwards, for a wider set of components.
    if (isDoubled(field->TryGetComponent<Gatherer>()) || isDoubled(field->TryGetComponent<Harvester>())) return true;
    return ContainsF(emittedFlags, EnumFieldFlag::Heated) &&
           AnyNeedsHeat<Gatherer, Harvester, Factory, Seeder, Planter, Transporter, IslandGatherer, Portal>(*field);
}

}  // namespace rz
