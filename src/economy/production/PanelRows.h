#pragma once

#include "foundation/binding/LiveBindingNode.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {

/// Finishing touches on the rows that a building's storage has put into the selection panel.
namespace PanelRows {

/// Shows how many units of the row's good one cycle takes or makes.
inline void ShowRatio(LiveBindingNode& row, int ratio, bool highlighted = false) {
    row.T("Ratio").UpdateBool(true).UpdateInt(ratio).UpdateBool(highlighted, "Highlighted");
}

inline bool ShowsRates() {
    return UIManager::Instance()->ShowSelectionRates.Value();
}

/// The ratio and, for a player who prefers rates, the rate in place of the stock.
inline void ShowPerCycle(const FieldPanelHandler& handler, LiveBindingNode& row, int amount, int cooldown) {
    ShowRatio(row, amount);
    if (ShowsRates()) row.UpdateString(handler.MakeRateFixed(static_cast<float>(amount), cooldown), "FillString");
}

}  // namespace PanelRows

}  // namespace rz
