#pragma once

#include <optional>
#include <vector>

#include "core/entities/GameComponent.h"
#include "core/resources/EnumStorageType.h"
#include "core/resources/ResourceStorage.h"
#include "platform/base/Event.h"

namespace rz {

class FieldPanelHandler;

/// An authored slot of a building's storage.
struct StorageSlotTemplate {
    EnumResource Type = EnumResource::None;
    int Cap = 0;
    int Balance = 0;
};

/// What one transfer moved.
struct TransferResult {
    /// Over all resources; 0 when nothing moved.
    int Amount = 0;
    EnumResource LastResource = EnumResource::None;

    friend bool operator==(TransferResult, TransferResult) = default;
};

/// A building's own stores: the inputs that its production takes from and the outputs that it fills.
///
/// It begins on a cache line of its own. What it does on a booking, while its general event has one subscriber at
/// most (nearly always the building's own behaviour), each side keeps in the line of its slots, so a booking away from
/// the game reads nothing else of it. The general event, the field and the island's storage lie in one line after the
/// component's own, whatever size that is; the two sides follow, two lines each.
class alignas(64) InternalStorage final : public GameComponent {
public:
    /// Raised when either side changed. It tells the sides whenever its subscribers change.
    class ChangeEvent : public MethodSubscriptions<ChangeEvent, Delegate<>> {
    public:
        explicit ChangeEvent(InternalStorage& storage) : Storage(&storage) {}

        void Subscribe(Delegate<> subscriber) {
            Subscribers.Subscribe(subscriber);
            Storage->KeepInSides();
        }
        void Unsubscribe(Delegate<> subscriber) {
            Subscribers.Unsubscribe(subscriber);
            Storage->KeepInSides();
        }
        using MethodSubscriptions<ChangeEvent, Delegate<>>::Subscribe;
        using MethodSubscriptions<ChangeEvent, Delegate<>>::Unsubscribe;

        void Clear() {
            Subscribers.Clear();
            Storage->KeepInSides();
        }
        [[nodiscard]] bool HasSubscribers() const { return Subscribers.HasSubscribers(); }

    private:
        friend class InternalStorage;

        Event<> Subscribers;
        InternalStorage* Storage;
    };

    alignas(64) ChangeEvent OnStorageChanged{*this};

private:
    /// `Field`, kept beside the event.
    GridField* BookingField = nullptr;
    /// The storage of the island under the building while it stands in the grid, kept so that a transfer finds it
    /// without going through the field and the island. An island has its storage before it has buildings.
    ResourceStorage* TheIslandStorage = nullptr;

public:
    /// Set by a behaviour of the building that shows "storage full" by itself.
    bool DisableIndicator = false;

    /// Authored. The storages get their slots from these in the creation step.
    std::vector<StorageSlotTemplate> InputResourceList;
    std::vector<StorageSlotTemplate> OutputResourceList;

    ResourceStorage InputResources;
    ResourceStorage OutputResources;

    /// Whether the other building puts out anything that this one takes in.
    [[nodiscard]] bool IsAnyTransferableFrom(const InternalStorage* other) const;

    /// The transfers go slot by slot. `transportCap` limits the sum over all slots; `leaveAtLeast` stays in each
    /// source.
    TransferResult TransferTo(InternalStorage* other, std::optional<int> transportCap = std::nullopt,
                              std::optional<int> leaveAtLeast = std::nullopt);
    /// Fills the inputs, leaving the island its stockpiles.
    TransferResult TransferFromIsland(std::optional<int> transportCap = std::nullopt,
                                      std::optional<int> leaveAtLeast = std::nullopt) {
        return TransferFromIsland(IslandStorage(), transportCap, leaveAtLeast);
    }
    TransferResult TransferToIsland(EnumStorageType storageType, std::optional<int> transportCap = std::nullopt,
                                    std::optional<EnumResource> transportedResource = std::nullopt) {
        return TransferToIsland(IslandStorage(), storageType, transportCap, transportedResource);
    }
    /// The same, for a caller that holds the storage of this building's island already.
    TransferResult TransferFromIsland(ResourceStorage& island, std::optional<int> transportCap,
                                      std::optional<int> leaveAtLeast);
    TransferResult TransferToIsland(ResourceStorage& island, EnumStorageType storageType,
                                    std::optional<int> transportCap,
                                    std::optional<EnumResource> transportedResource = std::nullopt);

    /// Adds one row per slot to the selection panel and reports how many there are on each side.
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler, int& inputCount, int& outputCount);

    void OnOfflineFinished() override { UpdateIndicator(); }
    void ReadyInGrid(GridField* field) override;
    void RemoveFromGrid(GridField* field) override;

    /// The building's other behaviours read the storage while they load.
    [[nodiscard]] int LoadOrder() const override { return -1; }
    [[nodiscard]] bool HasState() const override;
    void WriteAsJson(JsonWriter& writer) const override;
    void LoadFromJson(const JsonValue& json) override;

protected:
    void OnCreate() override;

private:
    friend class ResourceStorage;

    ResourceStorage& Side(EnumStorageType side) {
        return side == EnumStorageType::Input ? InputResources : OutputResources;
    }
    [[nodiscard]] ResourceStorage& IslandStorage() const;

    void StorageChanged();
    void SpecificStorageChanged(EnumResource resource);
    /// Tells the sides what a booking of them has to do for this storage.
    void KeepInSides();
    void UpdateIndicator();

    int AddPanelRows(FieldPanelHandler& handler, EnumStorageType side);
    /// The stock of one slot, summed over the selected buildings.
    std::string StockText(const FieldPanelHandler& handler, EnumStorageType side, int row);
};

}  // namespace rz
