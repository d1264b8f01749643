/*
 * Describes, draws and saves a single order. Its freight is stored as a resource and a unit type,
 * of which the unused one stays None, and each method asks IsResource or IsUnit before it uses
 * either.
 */
#include "world/routes/RouteWaypointAction.h"

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/json/JsonExtensions.h"
#include "military/units/UnitData.h"

namespace rz {

AnyItem RouteWaypointAction::CoveredItem() const {
    return IsResource() ? AnyItem(Resource, 0) : AnyItem(Unit, 0);
}

// Ignores the item's amount. The checks keep an order without freight from matching anything.
bool RouteWaypointAction::Covers(const AnyItem& item) const {
    return (IsResource() && item.IsResource(Resource)) || (IsUnit() && item.IsUnit(Unit));
}

void RouteWaypointAction::UpdateLiveBindings(LiveBindingNode& node) {
    node.UpdateBool(Load, "Load")
        .UpdateBool(IsResource(), "IsResource")
        .UpdateBool(IsUnit(), "IsUnit")
        .UpdateSprite(Kind().Icon(), "Icon");
    if (IsUnit()) node.UpdateSprite(EnumUnitExtension::Data(Unit)->WeaponIcon(), "WeaponIcon");
}

void RouteWaypointAction::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Resource", Resource);
    WritePropertyNameAndValue(writer, "Unit", Unit);
    WritePropertyNameAndValue(writer, "Load", Load);
}

void RouteWaypointAction::LoadFromJson(const JsonValue& json) {
    Resource = AsValueCast<EnumResource>(json, "Resource");
    Unit = AsValueCast<EnumUnit>(json, "Unit");
    // A save without this entry gives an unload order, although a new order loads by default.
    Load = AsValue(json, "Load", false);
}

}  // namespace rz
