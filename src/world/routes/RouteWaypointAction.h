#pragma once

#include "core/resources/AnyItem.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "platform/base/Handle.h"
#include "world/ships/Cargo.h"

namespace rz {

/// One order of a waypoint: load, or unload, a slot's worth of a good or a unit type.
class RouteWaypointAction final : public Tracked, public IJsonSerializableObject, public ILiveBindingObject {
public:
    EnumResource Resource = EnumResource::None;
    EnumUnit Unit = EnumUnit::None;
    bool Load = true;

    RouteWaypointAction() = default;
    RouteWaypointAction(Cargo cargo, bool load) : Resource(cargo.Resource), Unit(cargo.Unit), Load(load) {}

    [[nodiscard]] bool IsResource() const { return Resource != EnumResource::None; }
    [[nodiscard]] bool IsUnit() const { return Unit != EnumUnit::None; }
    [[nodiscard]] Cargo Kind() const { return Cargo::Of(Resource, Unit); }
    /// With the amount 0.
    [[nodiscard]] AnyItem CoveredItem() const;
    [[nodiscard]] bool Covers(const AnyItem& item) const;

    void UpdateLiveBindings(LiveBindingNode& node) override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;
};

}  // namespace rz
