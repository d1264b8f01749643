/*
 * Runs one on/off choice whose state and price live in callbacks: the bound click passes
 * CanToggle, then Toggle books the price in the manager's shared SpentCartography and calls back
 * to store the change. All callbacks but TextIcon must be set by then, since calling an empty
 * std::function throws.
 */
#include "world/discovery/IslandOption.h"

#include "foundation/binding/LiveBindingNode.h"
#include "world/discovery/IslandSearchManager.h"

namespace rz {

void IslandOption::Toggle() {
    int& spent = IslandSearchManager::Instance()->SpentCartography;
    if (IsSelected()) {
        spent -= Cost();
        OnDeselect();
    } else {
        spent += Cost();
        OnSelect();
    }
}

void IslandOption::Reset(IslandOption& option) {
    if (option.IsSelected()) option.Toggle();
}

bool IslandOption::CanToggle() const {
    const IslandSearchManager& search = *IslandSearchManager::Instance();
    // A selected option can be switched off whatever the budget. Settings is tested first, because
    // the callbacks may read it.
    return search.Settings && (IsSelected() || (IsSelectable() && search.CanSpent(Cost())));
}

void IslandOption::UpdateLiveBindings(LiveBindingNode& node) {
    const auto select = [this] {
        if (CanToggle()) Toggle();
    };
    node.UpdateString(Text(), "Text")
        .UpdateBool(CanToggle(), "IsSelectable")
        .UpdateBool(IsSelected(), "IsSelected")
        .UpdateSprite(Icon(), "Icon")
        .UpdateInt(Cost(), "Cost")
        .UpdateBool(IslandSearchManager::Instance()->CanSpent(Cost()), "CanPay")
        .UpdateEvent(select, "OnSelect");
    if (node.IfUpdateBool(TextIcon != nullptr, "TextIcon")) node.UpdateString(TextIcon(), "TextIcon");
}

}  // namespace rz
