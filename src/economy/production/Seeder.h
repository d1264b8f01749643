#pragma once

#include "core/resources/EnumResource.h"
#include "economy/production/FieldWorker.h"
#include "platform/base/Geometry.h"

namespace rz {

class FieldPanelHandler;

/// Seeds one uncultivated spot per cycle on every field of its crop in range.
class Seeder final : public FieldWorker {
public:
    EnumResource SeededResource = EnumResource::None;

    bool Seed();
    void AddSeedTask(Vec2 toPosition, int spotIndex);

    bool OnExecute() override { return Seed(); }
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;
};

}  // namespace rz
