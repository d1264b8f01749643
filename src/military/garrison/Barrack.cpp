#include "military/garrison/Barrack.h"

#include <algorithm>

#include "core/clock/Shortcuts.h"
#include "core/islands/Island.h"
#include "core/resources/GlobalResourceManager.h"
#include "core/resources/InternalStorage.h"
#include "core/save/SavegameManager.h"
#include "meta/ascension/AscensionManager.h"
#include "meta/statistics/StatisticsManager.h"
#include "military/units/UnitData.h"
#include "military/units/UnitStorage.h"
#include "ui/indicators/IndicatorHandler.h"

namespace rz {

int Barrack::ConsumedUnitCount() const {
    const int cost = EnumUnitExtension::Data(ProducedUnit)->MilitaCost;
    return AscensionManager::Has(EnumChallenge::Reinforcements) ? std::max(1, cost / 2) : cost;
}

bool Barrack::CanProduce() const {
    return InternalStorage()->InputResources.CanPay(ConsumedResource) &&
           Island()->Units->IdleUnits(ConsumedUnit) >= ConsumedUnitCount();
}

bool Barrack::IslandHasFreeSpace() const {
    return Island()->Units->CanTransact(ProducedUnit, ProducedUnitCount);
}

void Barrack::OnCreate() {
    GameTimeComponent::OnCreate();
    // "Storage full" means the garrison here; the storage, which has no outputs, would keep clearing it.
    InternalStorage()->DisableIndicator = true;
}

bool Barrack::OnExecute() {
    ObstaclesAreCurrent = false;
    NoteWhetherQuiet();
    const bool isFull = !IslandHasFreeSpace();
    const bool lacksInputs = !isFull && !CanProduce();
    ShowObstacles(lacksInputs, isFull);
    if (isFull || lacksInputs) return false;

    InternalStorage()->InputResources.Pay(ConsumedResource);
    UnitStorage& garrison = *Island()->Units;
    garrison.Transact(ConsumedUnit, -ConsumedUnitCount());
    garrison.Transact(ProducedUnit, ProducedUnitCount);
    StatisticsManager::Current()->TrainedUnits.Inc(ProducedUnit, ProducedUnitCount);
    return true;
}

void Barrack::WakeUp() {
    GameTimeComponent::WakeUp();
    if (IndicatorHandler && IsReadyInGrid()) ShowObstacles(!CanProduce(), !IslandHasFreeSpace());
    // A load fills the storages without a word, so what was seen meanwhile is not trusted.
    ObstaclesAreCurrent = IsReadyInGrid() && !SavegameManager::IsLoadingGame;
    NoteWhetherQuiet();
}

void Barrack::OnPause() {
    GameTimeComponent::OnPause();
    NoteWhetherQuiet();
}

bool Barrack::IgnoresGlobalStorage() const {
    // Nothing of what the obstacles show lies in the global storage, and their own inputs and the garrison wake the
    // barracks whenever they change; so does the heat, in the north. So once it has looked, and while its cycle is on
    // the clock or paused, a wake-up would find everything as it is. The mark follows each of these: the look, the
    // cycle, which clears the look as it starts, and the pause switch; the heat and the timer change only in a wake-up.
    return ObstaclesAreCurrent && (Timer.IsWaitingForExecution() || Timer.IsPaused) && Shortcuts::Enabled;
}

void Barrack::OnGlobalStorageChanged() {
    if (IgnoresGlobalStorage()) return;
    WakeUp();
}

void Barrack::ShowObstacles(bool resourcesMissing, bool storageFull) {
    if (!IndicatorHandler) return;
    IndicatorHandler->Indicate(EnumIndicator::ResourcesMissing, resourcesMissing);
    IndicatorHandler->Indicate(EnumIndicator::StorageFull, storageFull);
}

void Barrack::SubscribeToWakeUpEvents() {
    GameTimeComponent::SubscribeToWakeUpEvents();
    InternalStorage()->OnStorageChanged.Subscribe<&Barrack::WakeUp>(this);
    // Nothing is paid from the global storage, but its steady changes are what lets a blocked barracks try again.
    GlobalResourceManager::GlobalStorage.OnStorageChanged.Subscribe<&Barrack::OnGlobalStorageChanged>(
        this, &GlobalStorageQuiet);
    Island()->Units->OnStorageChanged.Subscribe<&Barrack::WakeUp>(this);
}

void Barrack::UnsubscribeFromWakeUpEvents() {
    GameTimeComponent::UnsubscribeFromWakeUpEvents();
    InternalStorage()->OnStorageChanged.Unsubscribe<&Barrack::WakeUp>(this);
    GlobalResourceManager::GlobalStorage.OnStorageChanged.Unsubscribe<&Barrack::OnGlobalStorageChanged>(this);
    ObstaclesAreCurrent = false;
    NoteWhetherQuiet();
    Island()->Units->OnStorageChanged.Unsubscribe<&Barrack::WakeUp>(this);
}

}  // namespace rz
