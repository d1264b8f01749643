#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/resources/BalanceHistory.h"
#include "core/resources/ResourceItem.h"
#include "core/resources/ResourceStorageItem.h"
#include "foundation/binding/ILiveBindingObject.h"
#include "foundation/collections/EventDictionary.h"
#include "foundation/json/IJsonSerializableObject.h"
#include "platform/base/Error.h"
#include "platform/base/Event.h"
#include "platform/base/QuietEvent.h"

namespace rz {

class GridField;
class InternalStorage;

/// Whole amounts of resources in capped slots: the store of an island, of one side of a building, or of the realm.
///
/// Bookings clamp instead of failing; a caller that must not book partly asks first. Unless it says otherwise, an
/// operation on a resource without a slot throws.
class alignas(64) ResourceStorage final : public IJsonSerializableObject, public ILiveBindingObject {
public:
    /// The event by resource. It tells its storage when anything first subscribes, so that a booking of a building's
    /// side, whose event by resource is seldom heard, reads it only from then on.
    class SpecificEvent : public EventDictionary<EnumResource> {
        using Base = EventDictionary<EnumResource>;

    public:
        explicit SpecificEvent(bool& heard) : Heard(&heard) {}
        SpecificEvent(const SpecificEvent&) = delete;
        /// The subscriptions move; each event keeps telling its own storage.
        SpecificEvent& operator=(SpecificEvent&& other) noexcept {
            Base::operator=(std::move(other));
            return *this;
        }

        void Subscribe(EnumResource key, Action action, const QuietMark* quiet = nullptr) {
            *Heard = true;
            Base::Subscribe(key, action, quiet);
        }
        void Subscribe(Wildcard action) {
            *Heard = true;
            Base::Subscribe(action);
        }
        template <auto Method, class Listener>
        void Subscribe(EnumResource key, Listener* listener, const QuietMark* quiet = nullptr) {
            Subscribe(key, Action::Bind<Method>(listener), quiet);
        }
        template <auto Method, class Listener>
        void Subscribe(Listener* listener) {
            Subscribe(Wildcard::template Bind<Method>(listener));
        }
        using Base::Unsubscribe;

    private:
        bool* Heard;
    };

private:
    // A storage begins on a cache line of its own. A building's side has one or two slots, which lie in its second
    // line with all that a booking of them reads besides: their count, the general event's head and what the building
    // does on each booking, its one subscriber and its field. The first line holds the two pointers of the interfaces,
    // the building, the event by resource and, for a storage whose slots lie apart (an island's or the realm's), where
    // they lie and their kept fill. The histories lie apart too.

    /// Null while the slots lie inside.
    struct MoreSlots;
    std::unique_ptr<MoreSlots> More;
    bool TrackBalance;
    /// Kept only where the slots lie apart; a building's one or two are read each time, in the line they share.
    mutable std::optional<std::pair<float, float>> FillstateExtentCache;

    /// The building whose side this is. It hears of each change before the events' subscribers, as the first of them
    /// would, but directly; while it lets this side do that for it (`KeptOwner`), a booking needs it only in the game.
    rz::InternalStorage* Owner = nullptr;

public:
    /// Raised inside each booking that changes something, first the general event, then the resource's. Both are
    /// silent while a save loads. The global storage changes all the time, and its listeners are mostly quiet.
    SpecificEvent OnSpecificStorageChanged{SpecificHeard};

private:
    static constexpr std::size_t INLINE_SLOTS = 2;
    alignas(64) std::array<ResourceStorageItem, INLINE_SLOTS> InlineSlots;
    std::uint8_t SlotCount = 0;
    /// Whether the slots lie in `More`: a storage with more than fit inside, or one that keeps their history.
    bool SlotsApart = false;
    /// Whether anything ever subscribed to the event by resource.
    bool SpecificHeard = false;
    /// Whether the building's part of a booking lies here: while its general event has one subscriber at most, a
    /// booking away from the game calls that one (`OwnerCall`) and the field's event by resource (`OwnerField`)
    /// itself, and reads nothing of the building.
    bool KeptOwner = false;

public:
    QuietEvent<> OnStorageChanged;

private:
    /// The subscriber as a `DelegateWord`, none without one.
    std::uint64_t OwnerCall = 0;
    GridField* OwnerField = nullptr;

private:
    struct MoreSlots {
        std::vector<ResourceStorageItem> Slots;
        /// One per slot, by the same position, in a storage that keeps them; else empty.
        std::vector<BalanceHistory> Histories;
        /// By resource: the slot's position counted from 1, or 0 for none.
        std::array<std::uint8_t, RESOURCE_INDEX_COUNT> Positions{};
        static_assert(RESOURCE_INDEX_COUNT <= UINT8_MAX);
    };

public:
    explicit ResourceStorage(bool trackBalance = false) : TrackBalance(trackBalance) {}
    /// The slots may lie inside, so a storage is not copied; it may be replaced by a new one.
    ResourceStorage(const ResourceStorage&) = delete;
    ResourceStorage& operator=(const ResourceStorage&) = delete;
    ResourceStorage& operator=(ResourceStorage&& other) noexcept;

    /// Adds a slot. Pointers to the slots hold once the last one has been added.
    void InitResource(EnumResource resource, std::optional<int> cap = std::nullopt,
                      std::optional<int> balance = std::nullopt);

    /// The slots in creation order.
    [[nodiscard]] std::span<const ResourceStorageItem> ResourceList() const {
        if (!SlotsApart) return {InlineSlots.data(), SlotCount};
        return More->Slots;
    }
    [[nodiscard]] int Count() const { return SlotCount; }
    [[nodiscard]] const ResourceStorageItem& operator[](int index) const {
        if (index < 0 || index >= SlotCount) throw Error("The storage has no slot {}", index);
        return ResourceList()[static_cast<std::size_t>(index)];
    }

    /// Null without a slot.
    [[nodiscard]] const ResourceStorageItem* GetResourceStorage(EnumResource type) const {
        if (!SlotsApart) {
            // The few slots inside are compared in place; the table by resource lies further away.
            for (std::size_t position = 0; position < SlotCount; ++position) {
                if (InlineSlots[position].Type == type) return &InlineSlots[position];
            }
            return nullptr;
        }
        const auto index = static_cast<size_t>(type);
        if (index >= RESOURCE_INDEX_COUNT) return nullptr;
        const std::uint8_t position = More->Positions[index];
        return position != 0 ? &More->Slots[position - 1] : nullptr;
    }
    [[nodiscard]] bool HasResource(EnumResource type) const { return GetResourceStorage(type) != nullptr; }
    /// The last hours of a slot; null in a storage that keeps no history. It holds once the last slot has been added.
    [[nodiscard]] const BalanceHistory* History(EnumResource type) const { return HistoryOf(Slot(type)); }

    [[nodiscard]] int Balance(EnumResource type) const { return Slot(type).Balance; }
    [[nodiscard]] int Cap(EnumResource type) const { return Slot(type).Cap; }
    [[nodiscard]] int FreeBalance(EnumResource type) const { return Slot(type).FreeBalance(); }
    [[nodiscard]] float FillState(EnumResource type) const { return Slot(type).FillState(); }
    [[nodiscard]] bool IsFull(EnumResource type) const { return Slot(type).IsFull(); }
    /// 0 without a slot.
    [[nodiscard]] int FreeSpace(EnumResource type) const {
        const ResourceStorageItem* slot = GetResourceStorage(type);
        return slot ? slot->FreeSpace() : 0;
    }

    [[nodiscard]] bool IsAnyStorageFull() const;
    [[nodiscard]] bool AreAllStoragesEmpty() const;
    /// The lowest and the highest fill state of the slots; (1, 0) without any.
    [[nodiscard]] std::pair<float, float> FillStateExtent() const {
        if (!SlotsApart) return ExtentOf(Slots());
        return FillstateExtentCache ? *FillstateExtentCache : WorkOutFillStateExtent();
    }
    [[nodiscard]] float MinFillState() const { return FillStateExtent().first; }
    [[nodiscard]] float MaxFillState() const { return FillStateExtent().second; }

    /// The list forms test each item alone: two items of one resource are not added up.
    [[nodiscard]] bool CanTransact(EnumResource type, int amount, bool applyThreshold = false) const {
        return Slot(type).CanTransact(amount, applyThreshold);
    }
    [[nodiscard]] bool CanTransact(std::span<const ResourceItem> items, bool applyThreshold = false) const;
    [[nodiscard]] bool CanPay(EnumResource type, int amount, bool applyThreshold = false) const {
        return Slot(type).CanTransact(-std::int64_t{amount}, applyThreshold);
    }
    [[nodiscard]] bool CanPay(ResourceItem item, bool applyThreshold = false) const {
        return CanPay(item.Resource, item.Amount, applyThreshold);
    }
    [[nodiscard]] bool CanPay(std::span<const ResourceItem> items, bool applyThreshold = false) const;
    [[nodiscard]] int MissingAmountToPay(EnumResource type, int amount) const;

    /// Books a signed amount, as far as the slot allows. The history records the amount asked for.
    void Transact(EnumResource type, int amount);
    void Transact(std::span<const ResourceItem> items);
    void TransactAll(int amount);

    /// Pays without a test: a slot that holds too little is emptied.
    void Pay(EnumResource type, int amount);
    void Pay(ResourceItem item) { Pay(item.Resource, item.Amount); }
    void Pay(std::span<const ResourceItem> items);
    /// Pays all or nothing.
    bool TryPay(EnumResource type, int amount, bool applyThreshold = false);
    bool TryPay(ResourceItem item, bool applyThreshold = false) {
        return TryPay(item.Resource, item.Amount, applyThreshold);
    }
    bool TryPay(std::span<const ResourceItem> items, bool applyThreshold = false);
    /// Pays as much as there is. True when that was anything at all.
    bool PayPossible(EnumResource type, int amount, int& payedAmount, bool applyThreshold = false);

    /// Shows goods that passed from one building to another in the history, as if they had come in and gone out.
    void TrackFake(EnumResource type, int amount);

    /// For both of these the resource `None` means every slot.
    void ChangeCap(EnumResource type, int changedBy);
    void ChangeStockpileThreshold(EnumResource type, int newThreshold);
    void ChangeAllCaps(int changedBy) { ChangeCap(EnumResource::None, changedBy); }

    void WriteAsJson(JsonWriter& writer) const override;
    /// Fills the slots that exist and ignores the rest.
    void LoadFromJson(const JsonValue& json) override;

    /// The slots of a list tab. `hideEmpty` leaves out those that hold nothing and had no movement.
    [[nodiscard]] std::vector<const ResourceStorageItem*> StorageItemsOfCategory(EnumResourceCategory category,
                                                                                 EnumRegion region,
                                                                                 bool hideEmpty) const;
    /// One child per slot, named after its resource.
    void UpdateLiveBindings(LiveBindingNode& node) override;
    /// The list of the island storage dialog.
    void UpdateLiveBindings(LiveBindingNode& node, EnumResourceCategory category, EnumRegion region,
                            const std::function<void(EnumResource)>& onClick) const;

private:
    [[nodiscard]] const ResourceStorageItem& Slot(EnumResource type) const {
        const ResourceStorageItem* slot = GetResourceStorage(type);
        if (!slot) ThrowNoSlot(type);
        return *slot;
    }
    ResourceStorageItem& Slot(EnumResource type) {
        return const_cast<ResourceStorageItem&>(std::as_const(*this).Slot(type));
    }
    [[noreturn]] static void ThrowNoSlot(EnumResource type);

    friend class InternalStorage;

    /// What the building does on each booking of this side, while it can be kept here: `kept` says whether it can.
    void KeepOwner(bool kept, Delegate<> only, GridField* field);

    void ChangeSlotCap(ResourceStorageItem& slot, int changedBy);
    void ChangeSlotThreshold(ResourceStorageItem& slot, int newThreshold);
    /// `balanceBefore` and `capBefore` are the slot's before the change.
    void StorageChanged(const ResourceStorageItem& slot, int balanceBefore, int capBefore);
    /// Keeps the cached extent where one slot's fill alone decides it, and drops it where the others might.
    void UpdateFillStateExtent(float fillBefore, float fillAfter);

    [[nodiscard]] std::span<ResourceStorageItem> Slots() {
        if (!SlotsApart) return {InlineSlots.data(), SlotCount};
        return More->Slots;
    }
    [[nodiscard]] std::span<const ResourceStorageItem> Slots() const { return ResourceList(); }
    /// Null without a history.
    [[nodiscard]] BalanceHistory* HistoryOf(const ResourceStorageItem& slot) const {
        if (!SlotsApart || More->Histories.empty()) return nullptr;
        return &More->Histories[static_cast<std::size_t>(&slot - More->Slots.data())];
    }
    [[nodiscard]] static std::pair<float, float> ExtentOf(std::span<const ResourceStorageItem> slots) {
        float lowest = 1;
        float highest = 0;
        for (const ResourceStorageItem& slot : slots) {
            lowest = std::min(lowest, slot.FillState());
            highest = std::max(highest, slot.FillState());
        }
        return {lowest, highest};
    }
    /// Fills the cache.
    std::pair<float, float> WorkOutFillStateExtent() const;
};

static_assert(sizeof(ResourceStorage) == 128, "a building's storage takes two cache lines");

}  // namespace rz
