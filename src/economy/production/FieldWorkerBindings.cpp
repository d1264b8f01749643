/*
 * Fills the field panel for three kinds of worker that share one course: refresh the selected
 * components, let the base class write its part, mark the panel as having production, then write
 * the kind's own figures. These come from counting resource spots around the selected fields.
 * Harvester and planter add the spots that a placement would sow, and the harvester alone shows a
 * ratio and a rate.
 */
#include "economy/production/FieldWorker.h"

#include <fmt/format.h>

#include <string>

#include "core/content/EnumRegion.h"
#include "core/islands/GridField.h"
#include "core/islands/IslandManager.h"
#include "economy/production/Harvester.h"
#include "economy/production/PanelRows.h"
#include "economy/production/Planter.h"
#include "economy/production/Seeder.h"
#include "foundation/binding/LiveBindingNode.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

/// The spots that placing the shown building would sow around it.
int SpotsToBeSown(FieldPanelHandler& handler) {
    // `sown` is filled by the call and counts only if that reports success; otherwise the result
    // is 0.
    int sown = 0;
    return handler.TryApplySowInRange(handler.SelectedFields(), handler.isPreview, sown) ? sown : 0;
}

}  // namespace

void Harvester::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Harvester>();
    FieldWorker::UpdateFieldPanelLiveBinding(handler);
    handler.hasProduction = true;

    // Spots that exist and spots still to be sown are set against the capacity of all buildings
    // shown. With a cap of 8, two buildings and 12 spots the text reads "12/16".
    const int spots =
        GridField::ResourceCount(handler.SelectedFields(), Range, RangeCornerCutting, false, HarvestedResource) +
        SpotsToBeSown(handler);
    handler.InputSpecial({.Text = fmt::format("{}/{}", spots, VirtualHarvesterCap * handler.ShownBuildingCount()),
                          .Icon = SpriteMappingManager::Instance()->ResourceFieldToIcon(
                              HarvestedResource, IslandManager::CurrentRegion())});

    LiveBindingNode& output = handler.nodeOutput->T(0);
    PanelRows::ShowRatio(output, IsProductionDoubled() ? 2 : 1, IsProductionDoubled());
    // Only the rate follows, so anything that must show without rates belongs above this line.
    if (!PanelRows::ShowsRates()) return;
    // Each building is asked for its own doubling, whereas the ratio above goes by this one
    // component. The cast is unchecked, so the handler may pass only harvesters here.
    const auto liveUnits = [](GameComponent* component) {
        return static_cast<const Harvester*>(component)->IsProductionDoubled() ? 2.0f : 1.0f;
    };
    // A preview has no standing buildings to ask, so it shows a fixed single unit per cooldown.
    output.UpdateString(
        handler.isPreview ? handler.MakeRateFixed(1, Cooldown) : handler.MakeRateLive(liveUnits, Cooldown),
        "FillString");
}

void Planter::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Planter>();
    FieldWorker::UpdateFieldPanelLiveBinding(handler);
    handler.hasProduction = true;

    // Counts with an upper limit on the spots, so that two calls with neighbouring limits can
    // single out one exact value.
    const auto fieldsBelow = [&](int spots) {
        return GridField::ResourceCount(handler.SelectedFields(), Range, RangeCornerCutting, false, PlantedResource,
                                        std::nullopt, spots);
    };
    const int withRoom = fieldsBelow(PlantCap);
    const SpriteMappingManager& icons = *SpriteMappingManager::Instance();
    const EnumRegion region = IslandManager::CurrentRegion();
    handler.InputSpecial({.Text = std::to_string(withRoom + SpotsToBeSown(handler)),
                          .Icon = icons.ResourceFieldToPlantedIcon(PlantedResource, region)});
    // Taking those below `PlantCap` from those below `PlantCap + 1` leaves the ones at exactly
    // `PlantCap`. If the calls give 7 and 10, then 3 are full. `withRoom` must therefore stay free
    // of the sown spots added above.
    handler.OutputSpecial({.Text = std::to_string(fieldsBelow(PlantCap + 1) - withRoom),
                           .Icon = icons.ResourceFieldToIcon(PlantedResource, region)});
}

void Seeder::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Seeder>();
    FieldWorker::UpdateFieldPanelLiveBinding(handler);
    handler.hasProduction = true;

    // The flag splits the same spots into two rows: those still to be cultivated are the input,
    // those already cultivated the output.
    const auto spots = [&](bool uncultivated) {
        return std::to_string(GridField::ResourceCount(handler.SelectedFields(), Range, RangeCornerCutting, false,
                                                       SeededResource, uncultivated));
    };
    const SpriteMappingManager& icons = *SpriteMappingManager::Instance();
    const EnumRegion region = IslandManager::CurrentRegion();
    handler.InputSpecial({.Text = spots(true), .Icon = icons.ResourceFieldToDepletedIcon(SeededResource, region)});
    handler.OutputSpecial({.Text = spots(false), .Icon = icons.ResourceFieldToIcon(SeededResource, region)});
}

}  // namespace rz
