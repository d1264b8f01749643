/*
 * Turns a building's reach into tinted cells for the range overlay. The constructor looks up the
 * components once and takes the range and its corner cutting from one of them. AppendTo then walks
 * the offsets round a field and asks StateOf for a tint, which hands unlocked fields on to
 * WorkStateOf and, for gatherers, GatherStateOf. The component pointers are borrowed from the
 * building, so an instance must not outlive it.
 */
#include "ui/selection/BuildingRange.h"

#include "economy/construction/ConstructionManager.h"
#include "economy/production/EffectEmitter.h"
#include "economy/production/EffectEmitterWithCost.h"
#include "economy/production/Gatherer.h"
#include "economy/production/Harvester.h"
#include "economy/production/Monument.h"
#include "economy/production/Planter.h"
#include "economy/production/Seeder.h"
#include "economy/production/Transporter.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {

using enum EnumSelectionState;

BuildingRange::BuildingRange(const SceneObject& building, bool isPreview)
    : harvester(building.Find<Harvester>()),
      gatherer(building.Find<Gatherer>()),
      seeder(building.Find<Seeder>()),
      planter(building.Find<Planter>()),
      emitter(building.Find<EffectEmitter>()),
      emitterWithCost(building.Find<EffectEmitterWithCost>()),
      transporter(building.Find<Transporter>()),
      isMonument(building.Find<Monument>() != nullptr),
      isPreview(isPreview) {
    // Returns true once a component is found, which ends the || chain below. A building with none
    // of them keeps a range of 0.
    const auto takeShape = [this](const auto* component) {
        if (!component) return false;
        range = component->Range;
        cornerCutting = component->RangeCornerCutting;
        return true;
    };
    // The first of these that the building has decides.
    takeShape(harvester) || takeShape(gatherer) || takeShape(seeder) || takeShape(planter) || takeShape(emitter) ||
        takeShape(emitterWithCost) || takeShape(transporter);
}

void BuildingRange::AppendTo(RangeDisplay& display, const GridField& position) const {
    if (isMonument) {
        // A monument shows its fixed footprint instead of a range, without asking whether a field
        // exists at each offset.
        for (const Vec2i offset : ConstructionManager::OversizeFields) {
            display.push_back({position.Coordinate + offset, Success});
        }
        return;
    }
    for (const Vec2i offset : GridField::GetNeighbourCoordinateOffsets(range, cornerCutting, true)) {
        const GridField* field = position.GetNeighbour(offset);
        // An offset without a field still gets an entry, so the display covers the full shape.
        display.push_back({position.Coordinate + offset, field ? StateOf(*field, position) : Muted});
    }
}

EnumSelectionState BuildingRange::StateOf(const GridField& field, const GridField& position) const {
    // Tested first, so that a transporter's source shows as Success even where the field is
    // locked.
    if (transporter && transporter->CanTransportFrom(&field)) return Success;
    if (&field == &position) return range == 0 ? Success : Clear;
    return field.IsUnlocked ? WorkStateOf(field, position) : Enemy;
}

EnumSelectionState BuildingRange::WorkStateOf(const GridField& field, const GridField& position) const {
    // The order decides for buildings with several components. Harvester, seeder and planter
    // settle the result here, but a gatherer that needs equal height falls through to the emitter
    // test on a field of another height, and ends as Muted if no emitter matters there.
    if (harvester) return field.IsHarvestable(harvester->HarvestedResource) ? Success : StrongWarning;
    if (seeder && !field.IsLand()) return Muted;
    if (seeder) return field.IsSeedable(seeder->SeededResource) ? Success : StrongWarning;
    if (planter) return field.IsPlantable(planter->PlantedResource, planter->PlantCap) ? Success : Muted;
    if (gatherer && (!gatherer->HeightMustEqual || field.Height == position.Height)) return GatherStateOf(field);

    const auto matters = [&field](const auto* source) {
        return source && FieldPanelHandler::EffectUsedOnField(&field, source->EmittedFlags, source->EmitsNeed);
    };
    return matters(emitter) || matters(emitterWithCost) ? Success : Muted;
}

EnumSelectionState BuildingRange::GatherStateOf(const GridField& field) const {
    // The second call passes true for a looser test; a field that passes just that one gets
    // StrongWarning instead of Muted.
    if (!gatherer->IsFieldGatherable(&field)) return gatherer->IsFieldGatherable(&field, true) ? StrongWarning : Muted;
    // With 0 or 1 users the field is a Success, from 2 on a Warning.
    return gatherer->FieldUserCount(&field, isPreview) < 2 ? Success : Warning;
}

}  // namespace rz
