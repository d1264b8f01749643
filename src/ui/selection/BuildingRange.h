#pragma once

#include "ui/selection/RangeDisplay.h"

namespace rz {

class EffectEmitter;
class EffectEmitterWithCost;
class Gatherer;
class GridField;
class Harvester;
class Planter;
class SceneObject;
class Seeder;
class Transporter;

/// What a building would make of the fields round it. It reads only authored values, so a template's prototype serves
/// as well as a placed building.
class BuildingRange {
public:
    BuildingRange(const SceneObject& building, bool isPreview);

    /// Appends an entry for every cell that the building reaches from that field.
    void AppendTo(RangeDisplay& display, const GridField& position) const;
    bool IsGatherer() const { return gatherer != nullptr; }

private:
    EnumSelectionState StateOf(const GridField& field, const GridField& position) const;
    EnumSelectionState WorkStateOf(const GridField& field, const GridField& position) const;
    EnumSelectionState GatherStateOf(const GridField& field) const;

    const Harvester* harvester;
    const Gatherer* gatherer;
    const Seeder* seeder;
    const Planter* planter;
    const EffectEmitter* emitter;
    const EffectEmitterWithCost* emitterWithCost;
    const Transporter* transporter;
    bool isMonument;
    bool isPreview;
    int range = 0;
    int cornerCutting = 0;
};

}  // namespace rz
