/*
 * Books signed amounts in capped slots and tells the listeners what changed. A payment is a
 * booking of the negated amount, so single and list forms alike end in `Transact` for one
 * resource, which changes the slot, then its history, and then calls `StorageChanged`. That step
 * adjusts the kept fill extent and raises the events, unless a save is loading. One or two slots
 * lie inside the object; a third one, or the keeping of histories, moves them to `More`, where a
 * table by resource finds them.
 */
#include "core/resources/ResourceStorage.h"

#include <algorithm>

#include "core/clock/GameTimeManager.h"
#include "core/islands/GridField.h"
#include "core/resources/InternalStorage.h"
#include "core/save/SavegameManager.h"
#include "foundation/json/JsonExtensions.h"
#include "meta/statistics/StatisticsManager.h"
#include "platform/base/DelegateWord.h"
#include "platform/base/Numbers.h"

namespace rz {
namespace {

int Negated(int amount) {
    // Negated in 64 bits because the smallest int has no positive counterpart; it becomes MAX_INT
    // instead of overflowing.
    return Saturate(-std::int64_t{amount});
}

using OwnerWords = DelegateWord<>;

void RecordCap(int cap) {
    // Warehouses still come down while the managers are being destroyed.
    if (cap == MAX_INT || !StatisticsManager::Instance()) return;
    int& largest = StatisticsManager::Current()->LargestIslandStorage;
    largest = std::max(largest, cap);
}

}  // namespace

ResourceStorage& ResourceStorage::operator=(ResourceStorage&& other) noexcept {
    // Every field, as a generated assignment would, and the storage left behind is empty.
    OnStorageChanged = std::move(other.OnStorageChanged);
    OnSpecificStorageChanged = std::move(other.OnSpecificStorageChanged);
    Owner = other.Owner;
    SpecificHeard = other.SpecificHeard;
    KeptOwner = other.KeptOwner;
    OwnerCall = other.OwnerCall;
    OwnerField = other.OwnerField;
    SlotCount = other.SlotCount;
    SlotsApart = other.SlotsApart;
    TrackBalance = other.TrackBalance;
    FillstateExtentCache = other.FillstateExtentCache;
    InlineSlots = std::move(other.InlineSlots);
    More = std::move(other.More);
    // `More` has been moved away and is null now. With `SlotsApart` still set, the next look at
    // the other storage's slots would go through that null pointer.
    other.SlotCount = 0;
    other.SlotsApart = false;
    other.KeptOwner = false;
    return *this;
}

void ResourceStorage::InitResource(EnumResource resource, std::optional<int> cap, std::optional<int> balance) {
    const auto index = static_cast<size_t>(resource);
    if (index >= RESOURCE_INDEX_COUNT) throw Error("There is no resource {}", ToInt(resource));
    if (HasResource(resource)) throw Error("The storage already has a slot for {}", EnumName(resource));

    // The first two slots stay inside unless histories are kept. A third moves both out, where
    // they take positions 1 and 2, and then gets SlotCount + 1 = 3 itself.
    if (!SlotsApart && SlotCount < INLINE_SLOTS && !TrackBalance) {
        InlineSlots[SlotCount] = ResourceStorageItem(resource);
    } else {
        if (!SlotsApart) {
            More = std::make_unique<MoreSlots>();
            // A storage that keeps histories is an island's, with a slot for nearly every resource.
            More->Slots.reserve(TrackBalance ? RESOURCE_INDEX_COUNT : 2 * INLINE_SLOTS);
            if (TrackBalance) More->Histories.reserve(RESOURCE_INDEX_COUNT);
            for (ResourceStorageItem& inlineSlot : std::span(InlineSlots).first(SlotCount)) {
                // Read before the slot is pushed, so the size plus 1 is the position counted from
                // 1; 0 has to stay free for resources without a slot.
                More->Positions[static_cast<std::size_t>(inlineSlot.Type)] =
                    static_cast<std::uint8_t>(More->Slots.size() + 1);
                More->Slots.push_back(std::move(inlineSlot));
            }
            SlotsApart = true;
        }
        More->Slots.emplace_back(resource);
        // Must grow in step with `Slots`, because `HistoryOf` finds a history by its slot's
        // distance from the first slot.
        if (TrackBalance) More->Histories.emplace_back();
        More->Positions[index] = static_cast<std::uint8_t>(SlotCount + 1);
    }
    ++SlotCount;
    // The count has to be raised before this, since for slots inside the object the span ends at
    // `SlotCount`.
    ResourceStorageItem& slot = Slots().back();
    slot.Cap = cap.value_or(0);
    slot.Balance = balance.value_or(0);
    // The new slot may lie outside the kept extent, so it is worked out anew when next asked for.
    FillstateExtentCache.reset();
    if (cap) RecordCap(*cap);
}

void ResourceStorage::ThrowNoSlot(EnumResource type) {
    throw Error("The storage has no slot for {}", EnumName(type));
}

bool ResourceStorage::IsAnyStorageFull() const {
    return std::ranges::any_of(Slots(), &ResourceStorageItem::IsFull);
}

bool ResourceStorage::AreAllStoragesEmpty() const {
    // Also true for a storage without slots, so a building that has none on either side reports no
    // state to save.
    return std::ranges::all_of(Slots(), &ResourceStorageItem::IsEmpty);
}

std::pair<float, float> ResourceStorage::WorkOutFillStateExtent() const {
    FillstateExtentCache = ExtentOf(Slots());
    return *FillstateExtentCache;
}

bool ResourceStorage::CanTransact(std::span<const ResourceItem> items, bool applyThreshold) const {
    return std::ranges::all_of(
        items, [&](ResourceItem item) { return CanTransact(item.Resource, item.Amount, applyThreshold); });
}

bool ResourceStorage::CanPay(std::span<const ResourceItem> items, bool applyThreshold) const {
    return std::ranges::all_of(items, [&](ResourceItem item) { return CanPay(item, applyThreshold); });
}

int ResourceStorage::MissingAmountToPay(EnumResource type, int amount) const {
    // Needing 50 with 30 in stock gives 20, and with 80 in stock gives 0. The stockpile threshold
    // plays no part here.
    return std::max(0, Saturate(std::int64_t{amount} - Balance(type)));
}

void ResourceStorage::Transact(EnumResource type, int amount) {
    ResourceStorageItem& slot = Slot(type);
    // A booking that cannot move the balance ends here, without a history entry or an event.
    if (amount == 0 || (amount > 0 ? slot.IsFull() : slot.IsEmpty())) return;
    const int balanceBefore = slot.Balance;
    slot.Transact(amount);
    // At 95 of 100, a booking of 10 fills the slot to 100, yet the history gets 10 along with the
    // new balance. It comes before the events, so listeners find it up to date.
    if (BalanceHistory* history = HistoryOf(slot)) history->Track(amount, slot.Balance);
    StorageChanged(slot, balanceBefore, slot.Cap);
}

void ResourceStorage::Transact(std::span<const ResourceItem> items) {
    for (ResourceItem item : items) Transact(item.Resource, item.Amount);
}

void ResourceStorage::TransactAll(int amount) {
    for (const ResourceStorageItem& slot : Slots()) Transact(slot.Type, amount);
}

void ResourceStorage::Pay(EnumResource type, int amount) {
    Transact(type, Negated(amount));
}

void ResourceStorage::Pay(std::span<const ResourceItem> items) {
    for (ResourceItem item : items) Pay(item);
}

bool ResourceStorage::TryPay(EnumResource type, int amount, bool applyThreshold) {
    if (!CanPay(type, amount, applyThreshold)) return false;
    Pay(type, amount);
    return true;
}

bool ResourceStorage::TryPay(std::span<const ResourceItem> items, bool applyThreshold) {
    // The whole list is tested before the first item is paid. An empty list passes and pays
    // nothing.
    if (!CanPay(items, applyThreshold)) return false;
    Pay(items);
    return true;
}

bool ResourceStorage::PayPossible(EnumResource type, int amount, int& payedAmount, bool applyThreshold) {
    // Asked for 10 with 6 in stock, it pays 6 and returns true; with 0 in stock the booking does
    // nothing and it returns false.
    payedAmount = std::min(amount, applyThreshold ? FreeBalance(type) : Balance(type));
    Pay(type, payedAmount);
    return payedAmount > 0;
}

void ResourceStorage::TrackFake(EnumResource type, int amount) {
    const ResourceStorageItem& slot = Slot(type);
    BalanceHistory* history = HistoryOf(slot);
    if (!history) return;
    history->Track(amount, slot.Balance);
    history->Track(Negated(amount), slot.Balance);
}

void ResourceStorage::ChangeCap(EnumResource type, int changedBy) {
    if (type == EnumResource::None) {
        for (ResourceStorageItem& slot : Slots()) ChangeSlotCap(slot, changedBy);
    } else {
        ChangeSlotCap(Slot(type), changedBy);
    }
    if (SlotCount > 0) RecordCap(Slots().front().Cap);
}

void ResourceStorage::ChangeSlotCap(ResourceStorageItem& slot, int changedBy) {
    // Both old values are read before the change, because `StorageChanged` works out the old fill
    // state from them.
    const int balanceBefore = slot.Balance;
    const int capBefore = slot.Cap;
    slot.ChangeCap(changedBy);
    StorageChanged(slot, balanceBefore, capBefore);
}

void ResourceStorage::ChangeStockpileThreshold(EnumResource type, int newThreshold) {
    if (type == EnumResource::None) {
        for (ResourceStorageItem& slot : Slots()) ChangeSlotThreshold(slot, newThreshold);
    } else {
        ChangeSlotThreshold(Slot(type), newThreshold);
    }
}

void ResourceStorage::ChangeSlotThreshold(ResourceStorageItem& slot, int newThreshold) {
    const int freeBefore = slot.FreeBalance();
    slot.StockpileThreshold = newThreshold;
    // Listeners hear of a new threshold only if it alters the free balance. Balance and cap are
    // the same before and after, so the fill state does not move.
    if (slot.FreeBalance() != freeBefore) StorageChanged(slot, slot.Balance, slot.Cap);
}

void ResourceStorage::StorageChanged(const ResourceStorageItem& slot, int balanceBefore, int capBefore) {
    // Where no extent is kept, as after a booking that moved one inwards or in a building's storage, the fill states
    // are not worked out at all.
    if (SlotsApart && FillstateExtentCache) {
        UpdateFillStateExtent(ResourceStorageItem::FillState(balanceBefore, capBefore), slot.FillState());
    }
    // Comes after the extent has been adjusted, so a booking made during loading stays silent but
    // leaves no outdated extent behind.
    if (SavegameManager::IsLoadingGame) return;
    const EnumResource type = slot.Type;
    // Away from the game the building's storage shows nothing, so all it does is call its subscriber and tell its
    // field, and a booking needs no line of it.
    if (KeptOwner && GameTimeManager::IsOffline) {
        // Keeps the order of the full path below: the building's subscriber, the general event,
        // the field, then the event by resource. The indicator can be left out because it does
        // nothing while offline.
        if (OwnerCall != OwnerWords::NONE) OwnerWords::Call(OwnerCall);
        OnStorageChanged.Raise();
        if (OwnerField) OwnerField->SpecificStorageChanged(type);
        if (SpecificHeard) OnSpecificStorageChanged.Invoke(type);
        return;
    }
    if (Owner) Owner->StorageChanged();
    OnStorageChanged.Raise();
    if (Owner) Owner->SpecificStorageChanged(type);
    OnSpecificStorageChanged.Invoke(type);
}

void ResourceStorage::KeepOwner(bool kept, Delegate<> only, GridField* field) {
    // The subscriber and the field are copies, so the building has to call this again whenever
    // either changes. When `kept` is false, bookings go through `Owner` and the copies are not
    // used.
    OwnerCall = kept ? OwnerWords::Packed(only) : OwnerWords::NONE;
    KeptOwner = kept;
    OwnerField = field;
}

void ResourceStorage::UpdateFillStateExtent(float fillBefore, float fillAfter) {
    if (!FillstateExtentCache) return;
    // With an extent of (0.2, 0.9), a slot going from 0.5 to 0.1 makes it (0.1, 0.9), and one
    // going from 0.5 to 0.6 leaves it alone. A slot going from 0.2 to 0.5 drops it, since the new
    // lowest is unknown without a look at the others.
    auto& [lowest, highest] = *FillstateExtentCache;
    // Where the slot held the lowest fill, and now holds more, another slot may hold the lowest now; likewise above.
    if (fillAfter <= lowest) {
        lowest = fillAfter;
    } else if (fillBefore <= lowest) {
        // The two references point into the value that is dropped here, so the upper end must not
        // be touched afterwards.
        FillstateExtentCache.reset();
        return;
    }
    if (fillAfter >= highest) {
        highest = fillAfter;
    } else if (fillBefore >= highest) {
        FillstateExtentCache.reset();
    }
}

void ResourceStorage::WriteAsJson(JsonWriter& writer) const {
    writer.WritePropertyName("Resources");
    writer.WriteStartArray();
    for (const ResourceStorageItem& slot : Slots()) {
        writer.WriteStartObject();
        WritePropertyNameAndValue(writer, "key", slot.Type);
        writer.WritePropertyName("value");
        writer.WriteStartObject();
        slot.WriteAsJson(writer);
        if (const BalanceHistory* history = HistoryOf(slot)) history->WriteAsJson(writer);
        writer.WriteEndObject();
        writer.WriteEndObject();
    }
    writer.WriteEndArray();
}

void ResourceStorage::LoadFromJson(const JsonValue& json) {
    // The slots are filled below without `StorageChanged`, so a kept extent would no longer match
    // them.
    FillstateExtentCache.reset();
    for (const JsonValue& entry : json["Resources"].Items()) {
        const auto type = RequiredValue<EnumResource>(entry, "key");
        // Skipped before `Slot` is asked, which would throw; a save may thus name resources that
        // this storage does not hold.
        if (!HasResource(type)) continue;
        const JsonValue& value = AsObject(entry, "value");
        ResourceStorageItem& slot = Slot(type);
        slot.LoadFromJson(value);
        BalanceHistory* history = HistoryOf(slot);
        if (!history) continue;
        // The slot is loaded first, because its history takes the loaded balance.
        history->LoadFromJson(value, slot.Balance);
        // Flows in the history count as movement even if the slot's own flag is not set, but an
        // outdated history clears the flag in either case.
        slot.HadMovement = (slot.HadMovement || history->HasFlows()) && !history->IsHistoryOutdated();
    }
}

}  // namespace rz
