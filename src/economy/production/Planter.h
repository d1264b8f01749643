#pragma once

#include "core/resources/EnumResource.h"
#include "economy/production/FieldWorker.h"
#include "platform/base/Geometry.h"

namespace rz {

class FieldPanelHandler;

/// A forester: adds one spot per cycle to a field of its crop that has room.
class Planter final : public FieldWorker {
public:
    EnumResource PlantedResource = EnumResource::None;
    /// The number of spots up to which it fills a field.
    int PlantCap = 1;

    bool Plant();
    void AddPlantTask(Vec2 toPosition, int spotIndex);

    bool OnExecute() override { return Plant(); }
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;
};

}  // namespace rz
