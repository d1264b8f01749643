/*
 * Works out an item's kind, sort order, name and icon from which of its three enum fields is not
 * `None`, and reads and writes its JSON. The header's predicates make that choice, so an item is
 * expected to have at most one of the fields set. An item with none set is handled too: each
 * lookup ends in a fallback for it.
 */
#include "core/resources/AnyItem.h"

#include <utility>

#include "foundation/binding/LiveBindingNode.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/json/JsonExtensions.h"
#include "military/units/UnitData.h"
#include "ui/icons/SpriteMappingManager.h"
#include "world/ships/ShipData.h"

namespace rz {
namespace {

// The kind leads and the enum number follows: Fish gives (1, 2) and a ship gives (3, n), so Fish
// comes first. An unset item gives (0, 0) and sorts before everything that is set.
std::pair<AnyItemType, int> SortKey(const AnyItem& item) {
    return {item.Type(), item.IsResource() ? ToInt(item.Resource)
                         : item.IsUnit()   ? ToInt(item.Unit)
                                           : ToInt(item.Ship)};
}

}  // namespace

bool AnyItem::TypeComparer(const AnyItem& a, const AnyItem& b) {
    return SortKey(a) < SortKey(b);
}

AnyItemType AnyItem::Type() const {
    if (IsResource()) return AnyItemType::Resource;
    if (IsUnit()) return AnyItemType::Unit;
    return IsShip() ? AnyItemType::Ship : AnyItemType::None;
}

std::string AnyItem::DisplayName() const {
    if (IsResource()) return EnumResourceExtensions::DisplayName(Resource);
    if (IsUnit()) return EnumUnitExtension::Data(Unit)->DisplayName();
    return IsShip() ? EnumShipExtensions::Data(Ship)->DisplayName() : std::string();
}

// An unset item gets the question mark sprite, whereas `DisplayName` gives it an empty string.
const Sprite* AnyItem::Icon() const {
    if (IsResource()) return EnumResourceExtensions::Icon(Resource);
    if (IsShip()) return EnumShipExtensions::Data(Ship)->Icon;
    return IsUnit() ? EnumUnitExtension::Data(Unit)->Icon() : SpriteMappingManager::Instance()->QuestionMark;
}

// Writes bare properties, so the caller must have opened the JSON object.
void AnyItem::WriteAsJson(JsonWriter& writer) const {
    WritePropertyNameAndValue(writer, "Resource", Resource);
    WritePropertyNameAndValue(writer, "Unit", Unit);
    WritePropertyNameAndValue(writer, "Ship", Ship);
    WritePropertyNameAndValue(writer, "Amount", Amount);
}

void AnyItem::LoadFromJson(const JsonValue& json) {
    Resource = AsValueCast<EnumResource>(json, "Resource");
    Unit = AsValueCast<EnumUnit>(json, "Unit");
    Ship = AsValueCast<EnumShip>(json, "Ship");
    Amount = AsValue(json, "Amount", 0);
}

void AnyItem::UpdateLiveBindings(LiveBindingNode& node, bool showShipChartered) const {
    node.UpdateString(Amount, "Amount");
    UIHelper::UpdateMultiIconNode(node, *this, showShipChartered);
}

}  // namespace rz
