#pragma once

#include "core/entities/GameTimeComponent.h"
#include "core/resources/ResourceItem.h"
#include "military/units/EnumUnit.h"
#include "platform/base/QuietMark.h"

namespace rz {

/// Trains one soldier a cycle from a good in its input storage and idle units of the island.
class Barrack final : public GameTimeComponent {
public:
    static constexpr int ProducedUnitCount = 1;

    ResourceItem ConsumedResource;
    EnumUnit ConsumedUnit = EnumUnit::None;
    EnumUnit ProducedUnit = EnumUnit::None;

    [[nodiscard]] int ConsumedUnitCount() const;
    [[nodiscard]] bool CanProduce() const;
    [[nodiscard]] bool IslandHasFreeSpace() const;

    bool OnExecute() override;
    void UpdateFieldPanelLiveBinding(FieldPanelHandler& handler) override;
    void WakeUp() override;
    void OnPause() override;

protected:
    void OnCreate() override;
    void SubscribeToWakeUpEvents() override;
    void UnsubscribeFromWakeUpEvents() override;

private:
    void ShowObstacles(bool resourcesMissing, bool storageFull);
    void OnGlobalStorageChanged();
    [[nodiscard]] bool IgnoresGlobalStorage() const;
    void NoteWhetherQuiet() { GlobalStorageQuiet.Set(IgnoresGlobalStorage()); }

    /// The obstacles shown are those of the storages as they stand: no cycle and no load came after the last look.
    bool ObstaclesAreCurrent = false;
    /// Set while a change of the global storage would find nothing to do here, so that the storage passes over it.
    QuietMark GlobalStorageQuiet;
};

}  // namespace rz
