/*
 * Works out which cells a building's range tints and paints them on the overlay. The
 * ComputeRangeDisplay overloads only build a list and touch no tile, while DrawRangeDisplay hands
 * such a list to SetOverlayTile entry by entry. For several fields the ranges are appended one
 * after another, reduced to one entry per cell where needed, and followed by the selected fields
 * themselves.
 */
#include "core/islands/GridField.h"
#include "economy/construction/ConstructionManager.h"
#include "foundation/collections/DictionaryOperations.h"
#include "foundation/collections/HashSet.h"
#include "platform/graphics/TileMap.h"
#include "ui/selection/BuildingRange.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

/// One entry per cell, with the highest of its states. Gatherers that both reach a field have to share it.
RangeDisplay Merge(const RangeDisplay& display, bool isGatherer) {
    RangeDisplay merged;
    for (const auto& [coordinate, entries] : Groups(display, &RangeDisplayEntry::Coordinate)) {
        // The numeric order of the enum ranks the states, so reordering its values changes which
        // one wins here.
        const EnumSelectionState state = MaxF(entries, &RangeDisplayEntry::State);
        // Two gatherers that both report Success for a cell give two entries with the maximum
        // Success, which becomes Warning. If one of them reports a higher state, that state stays
        // as it is.
        const bool isShared = isGatherer && state == EnumSelectionState::Success && entries.size() > 1;
        merged.push_back({coordinate, isShared ? EnumSelectionState::Warning : state, entries.front().Tile});
    }
    return merged;
}

}  // namespace

Color UIManager::ColorOf(EnumSelectionState state) const {
    switch (state) {
        case EnumSelectionState::Muted: return SelectionMuted;
        case EnumSelectionState::Success: return SelectionSuccess;
        case EnumSelectionState::Overbuild: return SelectionOverbuild;
        case EnumSelectionState::Warning: return SelectionWarning;
        case EnumSelectionState::StrongWarning: return SelectionStrongWarning;
        case EnumSelectionState::Danger: return SelectionDanger;
        case EnumSelectionState::Enemy: return SelectionEnemy;
        case EnumSelectionState::Secondary: return SelectionSecondary;
        // Clear and states without a case of their own end up here.
        default: return SelectionClear;
    }
}

void UIManager::SetOverlayTile(Vec2i coordinate, EnumSelectionState state, const Tile* tile) {
    Overlay->SetTile(coordinate, tile ? tile : &SelectionTile, ColorOf(state));
}

void UIManager::ClearOverlay() {
    Overlay->ClearAllTiles();
}

void UIManager::DrawRangeDisplay(const RangeDisplay& display) {
    for (const RangeDisplayEntry& entry : display) SetOverlayTile(entry.Coordinate, entry.State, entry.Tile);
}

RangeDisplay UIManager::ComputeRangeDisplay(GridField* field, SceneObject* building, bool isPreview) const {
    RangeDisplay display;
    // Without a field the result is empty and the building is not dereferenced.
    if (field) BuildingRange(*building, isPreview).AppendTo(display, *field);
    return display;
}

RangeDisplay UIManager::ComputeRangeDisplay(Fields fields, SceneObject* shown, bool isPreview) const {
    // Built before the fields are looked at, so shown must not be null even when the list is
    // empty.
    const BuildingRange range(*shown, isPreview);
    RangeDisplay display;
    for (const GridField* field : fields) range.AppendTo(display, *field);
    // A single field whose range has one entry has nothing to merge and skips this.
    if (display.size() > fields.size()) display = Merge(display, range.IsGatherer());

    const HashSet<Vec2i> selected(SelectF(fields, &GridField::Coordinate));
    // Selected cells are taken out first, so that each appears once, with the state given below.
    // It also means that a range covering nothing but selected fields counts as empty when the
    // tile is chosen.
    std::erase_if(display, [&](const RangeDisplayEntry& entry) { return selected.Contains(entry.Coordinate); });
    // Within a range the selected fields are plain tiles like the rest; alone they get a mark of their own.
    const Tile* tile = display.empty() ? ConstructionManager::Instance()->SingleTile.get() : &SelectionTile;
    for (const Vec2i coordinate : selected) display.push_back({coordinate, EnumSelectionState::Success, tile});
    return display;
}

}  // namespace rz
