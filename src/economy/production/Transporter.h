#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/entities/RangedComponent.h"
#include "core/resources/EnumResource.h"
#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/base/QuietMark.h"

namespace rz {

class GameEntity;
class GridField;
class InternalStorage;

/// Moves goods within its range. On a building with an `InternalStorage` it fetches that building's inputs, from
/// the neighbours first and else through a warehouse. On any other it carries the neighbours' products into the
/// island storage. Goods move at once; the walker only shows it.
class Transporter final : public RangedComponent {
public:
    Color InhabitantShirtColor{0, 0, 0, 0};
    /// The most units taken from one source in a cycle; 0 or less is no limit.
    int Cap = 1;
    /// Takes from every source in a cycle, not only from the first that has something.
    bool HasSplash = false;
    /// Leaves the last unit of a source to others while its own inputs are well stocked.
    bool IsModest = true;
    bool ExecuteAfterConstruction = false;

    std::optional<int> TransportCap() const { return Cap > 0 ? std::optional(Cap) : std::nullopt; }
    bool IsIslandStorageAccessible() const { return !NearbyIslandStorages.empty(); }
    /// Whether the field holds anything this transporter could ever take goods from.
    bool CanTransportFrom(const GridField* field) const;
    void AddTransportTask(Vec2i from, Vec2i to, EnumResource good);

    /// Wakes up unless its own inputs are full.
    void CheckedWakeUp();
    /// Also what the field calls in the north when its heat may have changed.
    void WakeUp() override;
    void ShouldWakeUpOnInternalResource(EnumResource resource);
    void OnNeighbourObjectAdded(GameEntity* entity);
    void OnNeighbourObjectRemoved(GameEntity* entity);
    void ClearNeigbourCache();

    void AfterConstruction() override;
    void RemoveFromGrid(GridField* field) override;
    bool OnExecute() override;

protected:
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    struct Source {
        rz::InternalStorage* Storage;
        float Fill;
    };

    const std::vector<GridField*>& FieldsInRange() const;
    int UnitsToLeave() const;
    const std::vector<Source>& SourcesFullestFirst();
    bool TakeFromNeighbours(int leave);
    bool TakeFromIsland(int leave);
    void Watch(EnumResource resource);
    void StopWatching(EnumResource resource);
    void CareInRange(EnumResource resource, bool cares);
    /// Whether applying the heat, as a wake-up does in the north, would change nothing while the cycle is on the clock.
    bool IsWarmAsShown() const { return !NeedsHeat() || IsWarmInTheNorth(); }
    bool IsWarmInTheNorth() const;
    /// Sets the mark while a wake-up would change nothing: the cycle is on the clock, warm, and the neighbours may give
    /// already.
    void NoteWhetherQuiet();

    /// The buildings in range that reach the island storage, nearest first.
    std::vector<Vec2i> NearbyIslandStorages;
    /// By resource, the number of storage slots that give this transporter a reason to watch it.
    std::array<std::uint16_t, RESOURCE_INDEX_COUNT> TransportedResources{};
    /// The storages in range that may give, in the order of the last cycle, each with its fill while they are sorted.
    /// The list keeps its room when it is found again.
    std::vector<Source> Sources;
    bool SourcesKnown = false;
    /// False after the neighbours gave nothing, until a storage that could change that does.
    bool NeighboursMayGive = true;
    /// Given to the storage events, which pass over this transporter while it is set.
    QuietMark Quiet;
};

}  // namespace rz
