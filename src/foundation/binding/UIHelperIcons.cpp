/*
 * Decides which of several possible icons a slot shows and writes the choice into a node. An item
 * is first translated into a `MultiIcon`, then `UpdateMultiIcon` gives every kind of icon its own
 * flag. The main icons exclude one another, while the two modifiers are shown independently of
 * them.
 */
#include "core/resources/AnyItem.h"
#include "foundation/binding/UIHelper.h"
#include "military/units/UnitData.h"
#include "ui/icons/SpriteMappingManager.h"
#include "world/ships/ShipData.h"

namespace rz::UIHelper {
namespace {

// What is not shown keeps its last value; its control hides it by the flag.

void ShowSprite(LiveBindingNode& node, const Sprite* sprite) {
    if (node.IfUpdateBool(sprite != nullptr)) node.UpdateSprite(sprite);
}

void ShowGlyph(LiveBindingNode& node, TextView glyph, std::optional<Color> color) {
    if (node.IfUpdateBool(glyph.HasValue())) node.UpdateString(glyph).UpdateColor(color.value_or(Color::White()));
}

// `showShipChartered` matters for ships only. An item of any other type than the three listed gets
// the question mark.
MultiIcon IconsOf(const AnyItem& item, bool showShipChartered) {
    switch (item.Type()) {
        case AnyItemType::Resource:
            return {.Icon = EnumResourceExtensions::Icon(item.Resource),
                    .ModifierIcon = EnumResourceExtensions::ModifierIcon(item.Resource)};
        case AnyItemType::Unit: return {.Unit = item.Unit};
        case AnyItemType::Ship: return {.Icon = EnumShipExtensions::Data(item.Ship)->ActiveIcon(showShipChartered)};
        default: return {.Icon = SpriteMappingManager::Instance()->QuestionMark};
    }
}

}  // namespace

LiveBindingNode& UpdateMultiIcon(LiveBindingNode& node, const MultiIcon& icon) {
    const bool hasUnit = icon.Unit != EnumUnit::None;
    if (node.IfUpdateBool(hasUnit, "UnitIcon")) {
        const UnitData* unit = EnumUnitExtension::Data(icon.Unit);
        node.UpdateSprite(unit->Icon(), "UnitIcon").UpdateSprite(unit->WeaponIcon(), "WeaponIcon");
    }
    // The losing icons are still written, as null, so that their flags turn false; skipping them
    // would leave an icon of an earlier refresh visible. With both a building icon and a plain
    // icon set, "Icon" gets null and "BuildingIcon" is shown.
    ShowSprite(node.T("Icon"), hasUnit || icon.BuildingIcon ? nullptr : icon.Icon);
    ShowSprite(node.T("BuildingIcon"), hasUnit ? nullptr : icon.BuildingIcon);
    const bool hasPicture = hasUnit || icon.BuildingIcon || icon.Icon;
    // The glyph comes last in rank, and a default `TextView` stands for no glyph.
    ShowGlyph(node.T("TextIcon"), hasPicture ? TextView() : icon.TextIcon, icon.TextIconColor);
    ShowSprite(node.T("ModifierIcon"), icon.ModifierIcon);
    ShowGlyph(node.T("ModifierTextIcon"), icon.ModifierTextIcon, icon.ModifierTextColor);
    return node;
}

LiveBindingNode& UpdateMultiIconNode(LiveBindingNode& node, const AnyItem& item, bool showShipChartered) {
    return UpdateMultiIcon(node, IconsOf(item, showShipChartered));
}

LiveBindingNode& UpdateMultiIconNode(LiveBindingNode& node, const AnyItem& item, const char* path) {
    // This overload leaves out `showShipChartered`, so ships use its default, true.
    UpdateMultiIconNode(node.T(path), item);
    return node;
}

}  // namespace rz::UIHelper
