/*
 * Shows portals in two places: the selection panel of the chosen portals, and a list of
 * connections with their islands and mana. The panel path runs from
 * Portal::UpdateFieldPanelLiveBinding over UpdateRows and ItemRow, and its commands act on the
 * whole selection through a PortalSelection. The list path starts in
 * MagicManager::UpdateLiveBindings; a connection binds its two ends through UpdateEnd, grouped by
 * island. Rates are based on the one transport cycle that the portals share, except the mana
 * income, which is per second.
 */
#include "economy/production/Portal.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/content/PopulationTierData.h"
#include "core/content/RegionData.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "core/islands/IslandManager.h"
#include "core/resources/EnumResource.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/ResourceStorageItem.h"
#include "economy/population/Population.h"
#include "economy/production/MagicManager.h"
#include "economy/production/PortalConnection.h"
#include "foundation/binding/UIHelper.h"
#include "foundation/collections/Dictionary.h"
#include "foundation/collections/ListQueries.h"
#include "foundation/text/DisplayText.h"
#include "meta/tutorial/TutorialManager.h"
#include "military/units/UnitStorage.h"
#include "platform/base/Handle.h"
#include "platform/system/Culture.h"
#include "ui/icons/SpriteMappingManager.h"
#include "ui/shell/UIManager.h"

namespace rz {
namespace {

constexpr int CYCLE = MagicManager::TRANSPORT_COOLDOWN;

/// The selected portals, as a command or a picker keeps them.
class PortalSelection {
public:
    // A command may run well after the refresh that made it, and SwapDirection destroys the
    // portals it is called on. Handles let ForEach pass over those that are gone by then.
    explicit PortalSelection(const std::vector<Portal*>& portals) : Portals(portals.begin(), portals.end()) {}

    template <class Action>
    void ForEach(Action action) const {
        for (Portal* portal : Portals) {
            if (portal) action(*portal);
        }
    }

    void SetItem(const AnyItem& item) const {
        ForEach([&](Portal& portal) { portal.ChangeTeleportedItem(item); });
    }

    void OpenPicker(bool createsGoods, bool isDestination) const {
        UIManager& ui = *UIManager::Instance();
        if (createsGoods) {
            // The prompt may answer when this object is gone, so the callback holds its own copy
            // of the selection. A portal that creates goods is offered goods only, not units.
            ui.OpenGoodPrompt([*this](EnumResource good) { SetItem({good, 1}); });
        } else {
            ui.OpenItemPrompt([*this](const AnyItem& item) { SetItem(item); }, /*showPortalContent=*/isDestination);
        }
    }

private:
    std::vector<Handle<Portal>> Portals;
};

std::string RatePerCycle(int amount) {
    return FieldPanelHandler::MakeRateString(static_cast<float>(amount), CYCLE);
}

void UpdateIslandRow(LiveBindingNode& row, Island& island, const std::vector<Portal*>& portals, const AnyItem& item) {
    const ResourceStorageItem* slot = island.Storage->GetResourceStorage(item.Resource);
    const int stock = slot ? slot->FreeBalance() : island.Units->UnitCount(item.Unit);
    // Never empty, as UpdateEnd makes an island's entry only together with its first portal; the
    // click handler relies on that when it calls front().
    const std::vector<Handle<GridField>> fields =
        SelectF(portals, [](Portal* portal) { return Handle(portal->Field); });
    // The rate counts only portals that can work: of two with an amount of 5, one of them
    // unheated, 5 per cycle are shown.
    row.UpdateSprite(island.RegionData()->Icon, "RegionIcon")
        .UpdateString(island.Name, "Name")
        .UpdateString(stock, "Stock")
        .UpdateString(RatePerCycle(SumF(portals, &Portal::TeleportedAmount, &Portal::CanWork)), "Rate")
        .UpdateEvent(
            [fields] {
                // The fields of an island last exactly as long as it does.
                if (!fields.front()) return;
                fields.front()->Island->JumpToFields(std::vector<GridField*>(fields.begin(), fields.end()));
            },
            "OnClick");
}

/// One end of a connection, island by island. `direction` is "In" or "Out".
void UpdateEnd(LiveBindingNode& node, const std::vector<Portal*>& portals, const AnyItem& item,
               std::string_view direction) {
    Dictionary<Island*, std::vector<Portal*>> byIsland;
    int total = 0;
    for (Portal* portal : portals) {
        // Portals that create goods draw on no source, so they stay out of both the island list
        // and the total.
        if (portal->CreatesGoods) continue;
        byIsland.GetOrAdd(portal->Island()).push_back(portal);
        total += portal->TeleportedAmount;
    }
    std::vector<Island*> islands = byIsland.Keys();
    std::ranges::stable_sort(islands, [](Island* a, Island* b) { return Culture::Compare(a->Name, b->Name) < 0; });

    const auto updateRow = [&](LiveBindingNode& row, Island* island) {
        UpdateIslandRow(row, *island, byIsland[island], item);
    };
    node.UpdateBool(!islands.empty(), fmt::format("HasIslands{}", direction))
        .UpdateList(islands, updateRow, fmt::format("Islands{}", direction))
        .UpdateString(RatePerCycle(total), fmt::format("TotalRate{}", direction));
}

// Adds up the mana that the tiers on the High Seas islands currently produce. The caller passes
// the sum on with a cycle of 1, so it counts as an amount per second.
float ManaPerSecond() {
    float mana = 0;
    for (const Island* island : IslandManager::Instance()->IslandsByRegion[EnumRegion::HighSeas]) {
        for (const auto& tier : island->Population->PopulationTiers) {
            if (tier->Data->ProducedResource == EnumResource::Mana)
                mana += static_cast<float>(tier->CurrentProductionAmount());
        }
    }
    return mana;
}

}  // namespace

void Portal::UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) {
    handler.UpdateSelectedComponents<Portal>();
    handler.canBePaused = true;
    handler.hasProgress = true;
    handler.hasProduction = true;
    if (handler.hasHelp) {
        handler.nodeSelection->UpdateEvent(
            [] { TutorialManager::Instance()->ShowHelpSheet(EnumDialog::Portals, true); }, "OnHelp");
    }

    const std::vector<Portal*> selected = handler.SelectedComponents<Portal>();
    const GameTimer& timer = MagicManager::Instance()->TeleportTimer;
    // One timer serves all portals, so any working portal in the selection shows the same
    // progress. When none can work, the panel shows an empty bar and the full cycle.
    const bool isRunning = !handler.isPreview && AnyF(selected, &Portal::CanWork);
    handler.progress = isRunning ? timer.ExecutionProgress() : 0;
    handler.time = Helper::SecondsToTimeString(isRunning ? timer.SecondsToNextExecution() : CYCLE);
    if (!handler.isPreview) {
        // One paused portal makes the whole selection count as paused, and the command gives all
        // of them the opposite state: with one of three paused, the first press resumes all and,
        // after a refresh, the next pauses all.
        handler.isPaused = AnyF(selected, &Portal::IsPaused);
        handler.nodeSelection->UpdateEvent(
            [selection = PortalSelection(selected), pause = !handler.isPaused] {
                selection.ForEach([pause](Portal& portal) { portal.SetPause(pause); });
            },
            "OnPause");
    }
    UpdateRows(handler);
}

/// The row that shows what is teleported, without its command.
PanelRow Portal::ItemRow(FieldPanelHandler& handler) const {
    PanelRow row{.Text = "-", .Icon = SpriteMappingManager::Instance()->GenericGood, .Ratio = TeleportedAmount};
    if (handler.isPreview) return row;
    // A mixed selection cannot name one item and gets a star; an unset item common to all keeps
    // the dash.
    const auto isAlike = [this](const Portal* other) { return other->TeleportedItem.HasSameType(TeleportedItem); };
    if (!AllF(handler.SelectedComponents<Portal>(), isAlike)) {
        row.Text = "*";
    } else if (TeleportedItem.IsSet()) {
        const ResourceStorageItem* slot = GlobalResourceManager::GetResourceStorage(TeleportedItem.Resource);
        const int stock = slot ? slot->Balance : IslandManager::CurrentIsland()->Units->IdleUnits(TeleportedItem.Unit);
        row.Text = handler.MakeRateFixed(TeleportedAmount, CYCLE, stock);
        row.Icon = TeleportedItem.Icon();
        row.Unit = TeleportedItem.Unit;
    }
    return row;
}

void Portal::UpdateRows(FieldPanelHandler& handler) const {
    const SpriteMappingManager& icons = *SpriteMappingManager::Instance();
    PanelRow item = ItemRow(handler);
    PanelRow network{.Text = handler.MakeRateFixed(static_cast<float>(TeleportedAmount), CYCLE),
                     .Icon = DirectionIsIn ? icons.PortalIn : icons.PortalOut};
    if (!handler.isPreview) {
        const PortalSelection selection(handler.SelectedComponents<Portal>());
        item.OnClick = [selection, creates = CreatesGoods, isDestination = !DirectionIsIn] {
            selection.OpenPicker(creates, isDestination);
        };
        network.OnClick = [selection] { selection.ForEach([](Portal& portal) { portal.SwapDirection(); }); };
    }
    // Created goods come from no other portal, so neither a mana row nor the network row with its
    // swap command appears.
    if (CreatesGoods && !DirectionIsIn) {
        handler.InputSpecial({.Text = network.Text, .Icon = icons.PortalInfinite});
        handler.Output(item);
        return;
    }

    // A reference, not a copy: the Index set below must reach the same row that is passed to
    // Input. The two rows trade sides by direction, as a source takes the item in and a
    // destination gives it out.
    PanelRow& input = DirectionIsIn ? item : network;
    if (ManaCost > 0) {
        // A ManaCost of 2 and an amount of 5 make 10 mana per cycle. That is this portal's own
        // share; the portal at the other end adds its own cost.
        const int manaPerCycle = ManaCost * TeleportedAmount;
        const int mana = GlobalResourceManager::GlobalStorage.Balance(EnumResource::Mana);
        handler.InputSpecial({.Text = handler.MakeRateFixedWithUnits(manaPerCycle, CYCLE, mana),
                              .Resource = EnumResource::Mana,
                              .Ratio = manaPerCycle});
        input.Index = 1;
    }
    handler.Input(input);
    handler.Output(DirectionIsIn ? network : item);
}

void PortalConnection::UpdateLiveBindings(LiveBindingNode& node) {
    UIHelper::UpdateMultiIconNode(node, TeleportedItem).UpdateString(TeleportedItem.DisplayName(), "Text");
    UpdateEnd(node, Sources, TeleportedItem, "In");
    UpdateEnd(node, Destinations, TeleportedItem, "Out");
}

// ManaOut is an upper bound, hence the "max.": TotalManaCost assumes that every portal moves its
// full amount, whatever stock, space or heat allow.
void MagicManager::UpdateLiveBindings(LiveBindingNode& node) {
    const int mana = GlobalResourceManager::GlobalStorage.Balance(EnumResource::Mana);
    node.UpdateInt(mana, "Mana")
        .UpdateString(FieldPanelHandler::MakeRateString(ManaPerSecond(), 1), "ManaIn")
        .UpdateString("max. " + RatePerCycle(SumF(Connections, &PortalConnection::TotalManaCost)), "ManaOut")
        .UpdateBool(HasPortals(), "HasConnections")
        .UpdateList(WhereF(Connections, &PortalConnection::ShowInList), "Connections");
}

}  // namespace rz
