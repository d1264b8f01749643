/*
 * Builds the production rows of the selection panel, inputs first and then outputs, one for each
 * authored slot. A preview shows the authored numbers, other panels the live stock, added up when
 * several fields are selected. Rows and live slots share one index, which holds because the slots
 * are created in the order of the authored lists.
 */
#include "core/islands/GridField.h"
#include "core/resources/InternalStorage.h"
#include "ui/selection/FieldPanelHandler.h"

namespace rz {
namespace {

/// More input rows than this need the big layout.
constexpr int SMALL_LAYOUT_INPUTS = 2;

}  // namespace

void InternalStorage::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler, int& inputCount, int& outputCount) {
    handler.hasProduction = true;
    inputCount = AddPanelRows(handler, EnumStorageType::Input);
    if (inputCount > SMALL_LAYOUT_INPUTS) handler.hasProductionBig = true;
    outputCount = AddPanelRows(handler, EnumStorageType::Output);
}

int InternalStorage::AddPanelRows(FieldPanelHandler& handler, EnumStorageType side) {
    const std::vector<StorageSlotTemplate>& slots =
        side == EnumStorageType::Input ? InputResourceList : OutputResourceList;
    const int count = static_cast<int>(slots.size());
    for (int row = 0; row < count; ++row) {
        const std::string text = handler.isPreview ? fmt::format("{}/{}", slots[row].Balance, slots[row].Cap)
                                                   : StockText(handler, side, row);
        // Captures the row and the side by value, so a later click needs nothing of this building.
        const auto collect = [row, side] { FieldPanelHandler::CollectSelectionStorage(row, side); };
        PanelRow line{.Text = text, .Resource = slots[row].Type, .Ratio = 1, .Index = row, .OnClick = collect};
        if (side == EnumStorageType::Input) {
            handler.Input(std::move(line));
        } else {
            handler.Output(std::move(line));
        }
    }
    return count;
}

std::string InternalStorage::StockText(const FieldPanelHandler& handler, EnumStorageType side, int row) {
    const ResourceStorageItem& slot = Side(side)[row];
    const std::vector<GridField*> selected = handler.SelectedFields();
    if (selected.size() < 2) return fmt::format("{}/{}", slot.Balance, slot.Cap);

    // The loop below starts at 1, so the first selected field must be this building's own. Stocks
    // of 5 and 7 give 12; a building without a storage or without that row adds nothing. Several
    // int balances together may exceed an int, hence the 64 bits.
    std::int64_t total = slot.Balance;
    for (size_t i = 1; i < selected.size(); ++i) {
        auto* other = selected[i]->TryGetComponent<InternalStorage>();
        if (other && row < other->Side(side).Count()) total += other->Side(side)[row].Balance;
    }
    return std::to_string(total);
}

}  // namespace rz
