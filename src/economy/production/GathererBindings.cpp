/*
 * Fills the field panel for a gatherer with its ratio, rate, yield in percent and source icon.
 * `ShownGatherCount` works out the shares once, and the preview rate, the percentage and the
 * fraction all use that figure, so they agree. On the way it may also offer to clear fields in
 * range, for which it sets a flag and an event on the handler.
 */
#include "economy/production/Gatherer.h"

#include <fmt/format.h>

#include "core/content/EnumRegion.h"
#include "core/islands/GridField.h"
#include "core/islands/IslandManager.h"
#include "economy/construction/ConstructionManager.h"
#include "economy/production/PanelRows.h"
#include "foundation/binding/LiveBindingNode.h"
#include "platform/base/Handle.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/selection/FieldPanelHandler.h"
#include "ui/shell/UIManager.h"

namespace rz {

void Gatherer::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Gatherer>();
    RangedComponent::UpdateFieldPanelLiveBinding(handler);
    handler.hasProduction = true;

    const Rational shares = ShownGatherCount(handler);
    const int selected = static_cast<int>(handler.selectedFields.size());

    LiveBindingNode& output = handler.nodeOutput->T(0);
    PanelRows::ShowRatio(output, IsProductionDoubled() ? 2 : 1, IsProductionDoubled());
    if (PanelRows::ShowsRates()) {
        // Standing gatherers are worked out one by one, each from its own field with its own
        // shares and doubling, not from the total for the selection.
        const auto liveUnits = [](GameComponent* component) {
            const auto& gatherer = static_cast<const Gatherer&>(*component);
            return static_cast<float>(gatherer.UnitsPerCycle(gatherer.GatherCount(gatherer.Field, false)));
        };
        // Six shares with a cap of 4 show as 1.5 units. With nothing selected there are no shares
        // to go by, and a single unit stands in.
        const float previewUnits = selected > 0 ? static_cast<float>(shares / VirtualGatherCap) : 1;
        output.UpdateString(handler.isPreview ? FieldPanelHandler::MakeRateString(previewUnits, Cooldown)
                                              : handler.MakeRateLive(liveUnits, Cooldown),
                            "FillString");
    }

    const int fullShares = VirtualGatherCap * handler.ShownBuildingCount();
    handler.hasSpecialValue = true;
    handler.SpecialIcon.reset();
    // The percentage is rounded and the fraction below cut off. With a cap of 4, two buildings and
    // 11/2 shares, the panel shows 69% and "5/8". Without a selection the percentage stays blank
    // and no division takes place.
    handler.SpecialValue = selected > 0 ? fmt::format("{}%", (shares / fullShares * 100).Round()) : "";
    handler.InputSpecial({.Text = fmt::format("{}/{}", shares.Trunc(), fullShares), .Icon = SourceIcon()});
}

/// Includes what a placement would sow or clear, and offers the same for gatherers that stand already.
Rational Gatherer::ShownGatherCount(FieldPanelHandler& handler) const {
    const std::vector<GridField*> selection = handler.SelectedFields();
    // While the build menu is open the gatherers count as not yet placed: each field's users go up
    // by one and overlapping fields count once.
    const Rational shares = GatherCount(selection, UIManager::Instance()->IsBuildOpen());
    // Each sown spot adds one share. Returning here means that clearing fields is not offered when
    // sowing applies.
    if (int sown = 0; handler.TryApplySowInRange(selection, handler.isPreview, sown)) return shares + sown;
    // Only gatherers of grass go on to the fields that could be cleared.
    if (GatherTileType != EnumTileType::Grass) return shares;

    const ConstructionManager& construction = *ConstructionManager::Instance();
    const std::vector<GridField*> inTheWay =
        construction.ComputeDemolishFieldsInRange(selection, {Range, RangeCornerCutting}, handler.shownEntityData);
    handler.canDemolishInRange = !inTheWay.empty();
    // The event can fire well after this call, when some of the fields may be gone. It therefore
    // holds handles, and those that have become null are dropped before the rest are passed on.
    handler.nodeSelection->UpdateEvent(
        [fields = std::vector<Handle<GridField>>(inTheWay.begin(), inTheWay.end())] {
            std::vector<GridField*> existing(fields.begin(), fields.end());
            std::erase(existing, nullptr);
            ConstructionManager::Instance()->Destruct(existing);
        },
        "OnDemolishInRange");
    // Each field to be cleared adds one share, but only in a preview with clearing switched on; a
    // standing gatherer shows what it gets now.
    return handler.isPreview && construction.DemolishInRange() ? shares + std::ssize(inTheWay) : shares;
}

const Sprite* Gatherer::SourceIcon() const {
    const SpriteMappingManager& icons = *SpriteMappingManager::Instance();
    const EnumRegion region = IslandManager::CurrentRegion();
    // The order matters where several sources are set: a deposit or tree shows the good itself,
    // before river or tile type are looked at.
    if (IsDepositGatherer() || GatherTree) return icons.ResourceFieldToIcon(GatheredResource, region);
    const bool gathersAtSea = GatherTileType == EnumTileType::Water;
    if (GatherRiver) return icons.TileTypeToIcon(gathersAtSea ? EnumTileType::Water : EnumTileType::River, region);
    // A gatherer of water tiles shows the coast, in keeping with `IsOfGatheredKind`, which accepts
    // water only next to land.
    return icons.TileTypeToIcon(gathersAtSea ? EnumTileType::Coast : GatherTileType, region);
}

}  // namespace rz
