#pragma once

#include <vector>

#include "core/resources/AnyItem.h"
#include "foundation/binding/ILiveBindingObject.h"

namespace rz {

class Island;
class LiveBindingNode;
class Portal;

/// All active portals of one good or unit type.
class PortalConnection final : public ILiveBindingObject {
public:
    explicit PortalConnection(const AnyItem& item);

    AnyItem TeleportedItem;
    /// Both in the order in which the portals joined.
    std::vector<Portal*> Sources;
    std::vector<Portal*> Destinations;
    /// Shifts who is served first by one place each cycle, so that scarce goods reach everyone in turn.
    int BalancingRotation = 0;

    /// False while it consists only of portals that create goods.
    bool ShowInList() const;
    int PortalCount() const { return static_cast<int>(Sources.size() + Destinations.size()); }
    /// Per cycle, if every portal moved its full amount.
    int TotalManaCost() const;

    void AddPortal(Portal* portal);
    void RemovePortal(Portal* portal);
    /// One transfer cycle.
    void Execute();
    void UpdateLiveBindings(LiveBindingNode& node) override;

private:
    struct Cycle {
        int Mana;
        /// How many sources, in this cycle's order, some destination got to.
        int SourcesReached = 0;
    };

    void Serve(Portal& destination, Cycle& cycle);
    Portal& InTurn(const std::vector<Portal*>& portals, int position) const;
    int FreeSpaceOn(Island& island) const;
    int TakeFrom(Island& island, int amount) const;
    void DeliverTo(Island& island, int amount) const;

    /// What each source has given this cycle, by its position in the cycle's order.
    std::vector<int> Given;
};

}  // namespace rz
