#pragma once

#include <algorithm>
#include <cstdint>

#include "core/resources/BalanceHistory.h"
#include "core/resources/EnumResource.h"

namespace rz {

class LiveBindingNode;

/// One slot of a storage. Read it freely; change it through its `ResourceStorage`, which tells the listeners and
/// keeps the slot's history, if it has one.
///
/// It is 16 bytes, so that a building's two slots leave room in their line for what a booking of them reads besides.
class ResourceStorageItem {
public:
    explicit ResourceStorageItem(EnumResource type) : Type(type) {}
    /// A slot of no resource, which a storage keeps in reserve.
    ResourceStorageItem() : Type(EnumResource::None) {}

    /// Every resource fits in the half word that it shares with the flag.
    EnumResource Type : 16;
    /// Whether anything was booked recently enough to list the slot although it is empty.
    bool HadMovement : 1 = false;
    /// From 0 to `Cap`.
    int Balance = 0;
    int Cap = 0;
    /// What the player wants kept in store: operations that apply the threshold leave that much.
    int StockpileThreshold = 0;

    [[nodiscard]] int FreeBalance() const { return Balance > StockpileThreshold ? Balance - StockpileThreshold : 0; }
    [[nodiscard]] int FreeSpace() const { return Cap - Balance; }
    [[nodiscard]] bool IsEmpty() const { return Balance <= 0; }
    [[nodiscard]] bool IsFreeEmpty() const { return FreeBalance() <= 0; }
    [[nodiscard]] bool IsFull() const { return Balance >= Cap; }
    [[nodiscard]] float FillState() const { return FillState(Balance, Cap); }
    /// That of a slot holding `balance` under `cap`.
    [[nodiscard]] static float FillState(int balance, int cap) {
        return cap > 0 ? static_cast<float>(balance) / static_cast<float>(cap) : 0;
    }

    /// Whether the whole signed amount could be booked.
    [[nodiscard]] bool CanTransact(std::int64_t amount, bool applyThreshold = false) const {
        const std::int64_t result = (applyThreshold ? FreeBalance() : Balance) + amount;
        return result >= 0 && result <= Cap;
    }

    /// The stock and the threshold; the storage writes the history beside them.
    void WriteAsJson(JsonWriter& writer) const;
    /// Cuts the balance to the cap that the slot has now, so caps must be in place before.
    void LoadFromJson(const JsonValue& json);

    void UpdateLiveBindings(LiveBindingNode& node) const;
    /// `kept` is the slot's history, null where the storage keeps none.
    void UpdateHistoryLiveBindings(LiveBindingNode& node, const BalanceHistory* kept) const;

private:
    friend class ResourceStorage;

    void Transact(int amount) {
        EnsureCap(std::int64_t{Balance} + amount);
        HadMovement = true;
    }
    void ChangeCap(int changedBy);
    /// Stores the balance, brought into the slot's range.
    void EnsureCap(std::int64_t balance) {
        Balance = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(balance, 0), Cap));
    }
};

static_assert(sizeof(ResourceStorageItem) == 16);
static_assert(RESOURCE_INDEX_COUNT <= INT16_MAX, "a slot keeps its resource in a half word");

}  // namespace rz
