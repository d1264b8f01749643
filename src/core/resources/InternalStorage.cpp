/*
 * Moves goods between a building's two sides, other buildings and the island, and keeps the sides
 * informed of who listens to the building. The transfers share one slot loop, which asks how much
 * a slot may give and then books that amount out of the source and into the target. `OnCreate` has
 * to make the slots before anything can be loaded or moved. `KeepInSides` has to follow each
 * change of the field or the subscribers, because the sides hold copies of both.
 */
#include "core/resources/InternalStorage.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/islands/GridField.h"
#include "core/islands/Island.h"
#include "foundation/json/JsonExtensions.h"
#include "platform/base/Numbers.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {
namespace {

/// Walks the slots and moves what `movable` says of each, until the transport cap is used up.
template <class Movable, class Move>
TransferResult Transfer(const ResourceStorage& slots, std::optional<int> transportCap, Movable movable, Move move) {
    TransferResult result;
    // Without a cap the limit is MAX_INT, so one loop serves both cases. With a cap of 10 and
    // slots that may give 7 and 5, it moves 7, then min(5, 3) = 3, and returns 10 with the second
    // slot's type.
    int capLeft = transportCap.value_or(MAX_INT);
    for (const ResourceStorageItem& slot : slots.ResourceList()) {
        if (capLeft <= 0) break;
        const int amount = std::min(movable(slot), capLeft);
        // The amount is negative when a source holds less than it must keep; later slots still get
        // their turn.
        if (amount <= 0) continue;
        move(slot.Type, amount);
        capLeft -= amount;
        result = {result.Amount + amount, slot.Type};
    }
    return result;
}

// Both bookings clamp on their own, so the amount must already fit the source's stock and the
// target's free space; otherwise goods would appear or vanish on the way.
void Book(ResourceStorage& from, ResourceStorage& to, EnumResource resource, int amount) {
    from.Pay(resource, amount);
    to.Transact(resource, amount);
}

}  // namespace

void InternalStorage::OnCreate() {
    GameComponent::OnCreate();
    for (const auto& [type, cap, balance] : InputResourceList) InputResources.InitResource(type, cap, balance);
    for (const auto& [type, cap, balance] : OutputResourceList) OutputResources.InitResource(type, cap, balance);
    // Each side tells this storage of its changes first, as a first subscriber of its events would hear of them.
    InputResources.Owner = this;
    OutputResources.Owner = this;
    KeepInSides();
}

void InternalStorage::StorageChanged() {
    OnStorageChanged.Subscribers.Raise();
    UpdateIndicator();
}

void InternalStorage::KeepInSides() {
    Delegate<> only;
    const bool kept = OnStorageChanged.Subscribers.AtMostOne(only);
    InputResources.KeepOwner(kept, only, BookingField);
    OutputResources.KeepOwner(kept, only, BookingField);
}

void InternalStorage::SpecificStorageChanged(EnumResource resource) {
    if (BookingField) BookingField->SpecificStorageChanged(resource);
    UpdateIndicator();
}

void InternalStorage::UpdateIndicator() {
    // Nothing is shown while `IsOffline` is set, and `OnOfflineFinished` catches up with one call.
    // That is why a side can leave the indicator out of its bookings away from the game.
    if (GameTimeManager::IsOffline || DisableIndicator || !IndicatorHandler) return;
    IndicatorHandler->Indicate(EnumIndicator::StorageFull, OutputResources.IsAnyStorageFull());
}

void InternalStorage::ReadyInGrid(GridField* field) {
    GameComponent::ReadyInGrid(field);
    // `Field` is read after the base call, here and on removal, and `KeepInSides` comes last
    // because it hands the copy on to both sides.
    BookingField = Field;
    TheIslandStorage = field->Island->Storage.get();
    KeepInSides();
}

void InternalStorage::RemoveFromGrid(GridField* field) {
    TheIslandStorage = nullptr;
    GameComponent::RemoveFromGrid(field);
    BookingField = Field;
    KeepInSides();
}

ResourceStorage& InternalStorage::IslandStorage() const {
    // The pointer is null outside the grid, so transfers that name no island, and `TransferTo`
    // once it moves something, need the building to stand in the grid.
    return Required(TheIslandStorage, "field under a building's storage");
}

bool InternalStorage::IsAnyTransferableFrom(const InternalStorage* other) const {
    // Slots are compared, not stock: an output that is empty at the moment still counts.
    return std::ranges::any_of(InputResourceList, [&](const StorageSlotTemplate& input) {
        return other->OutputResources.HasResource(input.Type);
    });
}

TransferResult InternalStorage::TransferTo(InternalStorage* other, std::optional<int> transportCap,
                                           std::optional<int> leaveAtLeast) {
    return Transfer(
        OutputResources, transportCap,
        [&](const ResourceStorageItem& output) {
            // With a balance of 10, 4 to leave and room for 3, min(6, 3) = 3 goes over. A resource
            // without an input slot in the other building has a free space of 0 and stays.
            return std::min(output.Balance - leaveAtLeast.value_or(0), other->InputResources.FreeSpace(output.Type));
        },
        [&](EnumResource resource, int amount) {
            Book(OutputResources, other->InputResources, resource, amount);
            IslandStorage().TrackFake(resource, amount);
        });
}

TransferResult InternalStorage::TransferFromIsland(ResourceStorage& island, std::optional<int> transportCap,
                                                   std::optional<int> leaveAtLeast) {
    return Transfer(
        InputResources, transportCap,
        [&](const ResourceStorageItem& input) {
            // `leaveAtLeast` comes off the free balance, so it stays in addition to what
            // `FreeBalance` holds back. The island needs a slot for each input, as `FreeBalance`
            // throws without one.
            return std::min(island.FreeBalance(input.Type) - leaveAtLeast.value_or(0), input.FreeSpace());
        },
        [&](EnumResource resource, int amount) { Book(island, InputResources, resource, amount); });
}

TransferResult InternalStorage::TransferToIsland(ResourceStorage& island, EnumStorageType storageType,
                                                 std::optional<int> transportCap,
                                                 std::optional<EnumResource> transportedResource) {
    ResourceStorage& side = Side(storageType);
    const EnumResource filter = transportedResource.value_or(EnumResource::None);
    return Transfer(
        side, transportCap,
        [&](const ResourceStorageItem& slot) {
            return EnumResourceExtensions::Matches(filter, slot.Type)
                       ? std::min(slot.Balance, island.FreeSpace(slot.Type))
                       : 0;
        },
        [&](EnumResource resource, int amount) { Book(side, island, resource, amount); });
}

bool InternalStorage::HasState() const {
    return !InputResources.AreAllStoragesEmpty() || !OutputResources.AreAllStoragesEmpty();
}

void InternalStorage::WriteAsJson(JsonWriter& writer) const {
    if (!InputResources.AreAllStoragesEmpty()) WritePropertyNameAndObject(writer, "InputResources", InputResources);
    if (!OutputResources.AreAllStoragesEmpty()) WritePropertyNameAndObject(writer, "OutputResources", OutputResources);
}

void InternalStorage::LoadFromJson(const JsonValue& json) {
    TryPopulateObject(json, "InputResources", InputResources);
    TryPopulateObject(json, "OutputResources", OutputResources);
}

}  // namespace rz
