#pragma once

#include <functional>
#include <optional>

#include "foundation/binding/EnumButtonState.h"
#include "foundation/binding/LiveBindingNode.h"
#include "foundation/collections/ListEdits.h"
#include "military/units/EnumUnit.h"
#include "platform/base/Handle.h"

namespace rz {

struct AnyItem;

/// What an icon slot shows: the first that is set of unit, building icon, icon and text icon, and both modifiers.
struct MultiIcon {
    const Sprite* Icon = nullptr;
    const Sprite* BuildingIcon = nullptr;
    EnumUnit Unit = EnumUnit::None;
    /// A glyph of the icon font. The empty text counts as set.
    TextView TextIcon;
    std::optional<Color> TextIconColor;
    const Sprite* ModifierIcon = nullptr;
    TextView ModifierTextIcon;
    std::optional<Color> ModifierTextColor;
};

/// Writers of the sub-trees that many panels share. Those that return a node return the one they were given.
namespace UIHelper {

/// `UpdateMultiIcon(node, {.Icon = sprite})`
LiveBindingNode& UpdateMultiIcon(LiveBindingNode& node, const MultiIcon& icon);
/// The icons of a good, unit or ship; a question mark for an item that is not set.
LiveBindingNode& UpdateMultiIconNode(LiveBindingNode& node, const AnyItem& item, bool showShipChartered = true);
LiveBindingNode& UpdateMultiIconNode(LiveBindingNode& node, const AnyItem& item, const char* path);

EnumButtonState ButtonStateFromBool(bool isDown, bool isDisabled = false, bool isClickable = false);

/// 0 disabled, 1 normal or 2 selected; plus 10 unless the tab is the first, plus 10 if it is the last.
int TabState(bool selected, bool disabled, int index, int count);

/// The callbacks of a tab bar whose tabs are values of `Tab`; only `OnSelect` is kept beyond the call.
template <class Tab>
struct TabCallbacks {
    using OnSelect = std::function<void(Tab)>;
    using Update = std::function<void(LiveBindingNode&, Tab)>;
    using IsDisabled = std::function<bool(Tab)>;
};

/// The list "Tabs", each with its "State", what `update` writes, and "OnSelect".
template <Items::Indexed List, class Tab = Items::Of<List>>
void UpdateTabView(LiveBindingNode& node, const List& tabs, const std::type_identity_t<Tab>& selectedTab,
                   typename TabCallbacks<Tab>::OnSelect onSelect, typename TabCallbacks<Tab>::Update update = {},
                   typename TabCallbacks<Tab>::IsDisabled disabled = {}) {
    const auto writeTab = [&](LiveBindingNode& child, const Tab& tab, int index) {
        child.UpdateInt(TabState(tab == selectedTab, disabled && disabled(tab), index, Items::CountOf(tabs)), "State");
        if (update) update(child, tab);
        child.UpdateEvent([onSelect, tab] { onSelect(tab); }, "OnSelect");
    };
    node.UpdateList(tabs, writeTab, "Tabs");
}

/// A tab for every value of the enumeration.
template <NamedEnum Tab>
void UpdateTabView(LiveBindingNode& node, Tab selectedTab, typename TabCallbacks<Tab>::OnSelect onSelect,
                   typename TabCallbacks<Tab>::Update update = {},
                   typename TabCallbacks<Tab>::IsDisabled disabled = {}) {
    UpdateTabView(node, EnumValues<Tab>(), selectedTab, std::move(onSelect), std::move(update), std::move(disabled));
}

/// A slider with its buttons, which step by 1, 5 and 25 from the value of this refresh.
LiveBindingNode& UpdateSlider(LiveBindingNode& node, int max, int value, std::function<void(int)> onValueChanged,
                              int min = 0);
LiveBindingNode& UpdateSlider(LiveBindingNode& node, int max, int value, std::function<void(int)> onValueChanged,
                              std::string_view path, int min = 0);

/// The buttons that move an item one place, through `swap(item, neighbour)` if that is given. A press does nothing
/// once `owner`, which holds the list, is gone, or once the item has left the place it had at this refresh.
template <class List, class Item = Items::Of<List>>
void UpdateReorderLiveBindings(LiveBindingNode& node, const Tracked& owner, List& list,
                               const std::type_identity_t<Item>& item,
                               std::type_identity_t<std::function<void(Item, Item)>> swap = {}) {
    const int index = IndexOf(list, item);
    const auto moveTo = [&](int target) {
        return [holder = Handle<const Tracked>(&owner), &list, item, swap, index, target] {
            if (!holder || !HasIndex(list, index) || !HasIndex(list, target)) return;
            if (!(Items::At(list, index) == item)) return;
            if (swap) {
                swap(item, Items::At(list, target));
            } else {
                Swap(list, index, target);
            }
        };
    };
    node.UpdateBool(index > 0, "CanOrderEarlier")
        .UpdateBool(index >= 0 && HasIndex(list, index + 1), "CanOrderLater")
        .UpdateEvent(moveTo(index - 1), "OnOrderEarlier")
        .UpdateEvent(moveTo(index + 1), "OnOrderLater");
}

}  // namespace UIHelper
}  // namespace rz
