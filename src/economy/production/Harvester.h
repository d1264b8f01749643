#pragma once

#include <optional>
#include <string_view>

#include "core/islands/EnumFieldFlag.h"
#include "core/resources/EnumResource.h"
#include "economy/production/FieldWorker.h"
#include "platform/base/Geometry.h"

namespace rz {

class FieldPanelHandler;
class GridField;
class Resource;
class ResourceField;

/// A farm or lumberjack: takes one ripe spot per cycle.
class Harvester final : public FieldWorker {
public:
    struct Target {
        /// Null when nothing is ripe.
        ResourceField* Owner = nullptr;
        Resource* Spot = nullptr;
        int SpotIndex = 0;
        /// Whether the good grows in range at all, ripe or not.
        bool AnySpotInRange = false;
    };

    EnumResource HarvestedResource = EnumResource::None;
    /// This effect on the harvester's own field makes each harvest count twice.
    EnumFieldFlag DoubleProductionFlag = EnumFieldFlag::None;
    /// The spots that the panel recommends for one harvester. It limits nothing.
    int VirtualHarvesterCap = 8;
    /// Seeds each spot that it harvests.
    bool AutoSeed = false;

private:
    /// `IsProductionDoubled` as the last harvest found it, until the effects on the harvester's own field change.
    std::optional<bool> KnownDoubled;

public:
    bool IsProductionDoubled() const;
    /// Prefers the fields that the fewest harvesters reach, and there the spot harvested longest ago.
    Target TargetResource();
    void AddHarvestTask(Vec2 toPosition, int spotIndex, bool isTree);
    static std::string_view ResourceToAnimation(EnumResource resource, bool isTree);

    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;
    bool OnExecute() override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    bool IsCycleDoubled();
    void ForgetDoubled() { KnownDoubled.reset(); }
};

}  // namespace rz
