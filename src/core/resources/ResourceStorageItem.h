#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>

#include "core/resources/BalanceHistory.h"
#include "core/resources/EnumResource.h"

namespace rz {

class LiveBindingNode;

/// One slot of a storage. Read it freely; change it through its `ResourceStorage`, which tells the listeners.
///
/// It is 24 bytes, so that a building's two slots leave room in their line for what a look at them reads besides.
class ResourceStorageItem {
public:
    ResourceStorageItem(EnumResource type, bool trackBalance);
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

    /// Null in a storage that keeps no history.
    [[nodiscard]] const BalanceHistory* History() const { return _History.get(); }

    void WriteAsJson(JsonWriter& writer) const;
    /// Cuts the balance to the cap that the slot has now, so caps must be in place before.
    void LoadFromJson(const JsonValue& json);

    void UpdateLiveBindings(LiveBindingNode& node) const;
    void UpdateHistoryLiveBindings(LiveBindingNode& node) const;

private:
    friend class ResourceStorage;

    void Transact(int amount) {
        EnsureCap(std::int64_t{Balance} + amount);
        HadMovement = true;
        Track(amount);
    }
    void Track(int amount) {
        if (_History) _History->Track(amount, Balance);
    }
    void ChangeCap(int changedBy);
    /// Stores the balance, brought into the slot's range.
    void EnsureCap(std::int64_t balance) {
        Balance = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(balance, 0), Cap));
    }

    std::unique_ptr<BalanceHistory> _History;
};

static_assert(sizeof(ResourceStorageItem) == 24);
static_assert(RESOURCE_INDEX_COUNT <= INT16_MAX, "a slot keeps its resource in a half word");

}  // namespace rz
